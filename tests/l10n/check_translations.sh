#!/usr/bin/env bash
# Runs lupdate over the sources into a copy of each .ts and fails when a text
# of the sources has no translation there, one still marked unfinished, or a
# text with a count that lacks one of its plural forms: lrelease would ship
# such a text in English without a word, or show nothing for that count.
# Usage: check_translations.sh LUPDATE SOURCE-LIST-FILE TS...
set -euo pipefail

lupdate=$1
list=$2
shift 2

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

status=0
for ts in "$@"; do
  copy=$work/$(basename "$ts")
  cp "$ts" "$copy"
  "$lupdate" -silent -locations none -no-obsolete "@$list" -ts "$copy" >"$work/lupdate.log" 2>&1 || {
    echo "FAIL: lupdate could not read the sources:"
    cat "$work/lupdate.log"
    exit 1
  }
  # lupdate warns of a tr() it cannot place in a context; such a text would
  # never be translated.
  if grep -qi 'warning\|error' "$work/lupdate.log"; then
    echo "FAIL: lupdate warns about the sources:"
    cat "$work/lupdate.log"
    status=1
  fi
  missing=$(xmllint --xpath \
    '//message[translation/@type="unfinished" or normalize-space(translation)="" or translation/numerusform[normalize-space(.)=""]]/source/text()' \
    "$copy" 2>/dev/null || true)
  if [ -n "$missing" ]; then
    echo "FAIL: $(basename "$ts") lacks a finished translation of:"
    printf '%s\n' "$missing" | sed 's/^/  /'
    status=1
  fi
  total=$(xmllint --xpath 'count(//message)' "$copy")
  if [ "$total" -eq 0 ]; then
    echo "FAIL: lupdate found no text to translate in the sources"
    status=1
  fi
  [ $status -eq 0 ] && echo "ok: $(basename "$ts"): $total texts, all translated"
done
exit $status
