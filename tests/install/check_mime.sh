#!/usr/bin/env bash
# The MIME type file is well-formed, shared-mime-info takes it without a
# complaint, and the database it builds maps *.qz to the quiz type that the
# desktop entry claims.
set -euo pipefail
mime_xml=$1
desktop=$2
type=application/x-vocarium-quiz

xmllint --noout "$mime_xml"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$scratch/mime/packages"
cp "$mime_xml" "$scratch/mime/packages/vocarium.xml"
# It reports faults on stderr but still exits with 0; in its search path it
# has nothing else to say.
errors=$(XDG_DATA_HOME=$scratch update-mime-database "$scratch/mime" 2>&1)
if [ -n "$errors" ]; then
  echo "FAIL: update-mime-database complains:"
  echo "$errors"
  exit 1
fi
grep -qx "50:$type:\*\.qz" "$scratch/mime/globs2" || {
  echo "FAIL: *.qz is not mapped to $type:"
  cat "$scratch/mime/globs2"
  exit 1
}
xmllint --noout "$scratch/mime/application/x-vocarium-quiz.xml"
grep -q '<comment>Vocarium quiz</comment>' "$scratch/mime/application/x-vocarium-quiz.xml" || {
  echo "FAIL: the type has no comment"
  exit 1
}
grep -qx "MimeType=$type;" "$desktop" || {
  echo "FAIL: $desktop does not claim $type"
  exit 1
}
echo "ok: *.qz is $type"
