#!/usr/bin/env bash
# The program must start without Qt WebEngine; only its browser module has it.
#   no_webengine.sh PROGRAM MODULE
set -euo pipefail
program=$1
module=$2
# ldd's output is taken whole first: grep -q stops reading at its first match,
# and under pipefail ldd's broken pipe would then fail the check at random.
program_libraries=$(ldd "$program")
module_libraries=$(ldd "$module")
if grep -E 'libQt6WebEngine' <<<"$program_libraries"; then
  echo "$program links Qt WebEngine" >&2
  exit 1
fi
# The check itself: ldd does show the engine where it is linked.
if ! grep -q 'libQt6WebEngineWidgets' <<<"$module_libraries"; then
  echo "$module does not show Qt WebEngine: the check above proves nothing" >&2
  exit 1
fi
echo "no Qt WebEngine in $program"
