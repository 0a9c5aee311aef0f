#!/usr/bin/env bash
# The AppStream metadata passes appstreamcli without errors or warnings, and
# has its texts in Spanish too.
set -euo pipefail
metainfo=$1
out=$(appstreamcli validate --no-net --no-color "$metainfo" 2>&1) || {
  echo "$out"
  exit 1
}
echo "$out"
if grep -qE '^(E|W):' <<<"$out"; then
  echo "FAIL: appstreamcli reports errors or warnings"
  exit 1
fi
# Each English text has its Spanish: the summary, every caption, and as many
# Spanish paragraphs as English ones in each description, the release notes'
# included.
untranslated=$(xmllint --xpath "count(/component[not(summary[@xml:lang='es'])])
  + count(//screenshot[caption[not(@xml:lang)]][not(caption[@xml:lang='es'])])
  + count(//description[count(p[not(@xml:lang)]) != count(p[@xml:lang='es'])])" "$metainfo")
if [ "$untranslated" -ne 0 ]; then
  echo "FAIL: $untranslated texts of the AppStream metadata have no Spanish"
  exit 1
fi
