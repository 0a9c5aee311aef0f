#!/usr/bin/env bash
# The glossary check finds a banned word in each kind of file it reads, across
# markup and line breaks, in every plural form, whatever its capitals; and
# leaves alone the English sources, a vanished translation, another language's
# text, a comment, a longer word and a phrase the glossary allows.
# Usage: check_glossary_finds.sh PYTHON CHECK FIXTURE-FOLDER
set -euo pipefail
python=$1
check=$2
cd "$3"

status=0
out=$("$python" "$check" glossary.tsv catalogue.ts help page.1.in fixture.metainfo.xml.in) || status=$?
if [ "$status" -ne 1 ]; then
  echo "FAIL: the check ended with $status, not 1:"
  echo "$out"
  exit 1
fi

expected='catalogue.ts:8: «Ronda»
catalogue.ts:18: «rondas»
catalogue.ts:32: «registro de respuestas»
help/page.html:4: «dirección»
help/page.html:5: «registro de respuestas»
page.1.in:4: «ronda»
page.1.in:5: «ronda»
fixture.metainfo.xml.in:4: «ronda»
fixture.metainfo.xml.in:8: «ronda»'
found=$(grep -o '^[^ ]*: «[^»]*»' <<<"$out" || true)
if [ "$found" != "$expected" ]; then
  echo "FAIL: the check found"
  echo "$found"
  echo "where the fixture holds"
  echo "$expected"
  exit 1
fi
echo "ok: the check finds the fixture's $(wc -l <<<"$expected") banned words and nothing else"
