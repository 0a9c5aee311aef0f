#!/usr/bin/env bash
# The program must start without Qt WebEngine; only its browser module has it.
#   no_webengine.sh PROGRAM MODULE
set -euo pipefail
program=$1
module=$2
if ldd "$program" | grep -E 'libQt6WebEngine'; then
  echo "$program links Qt WebEngine" >&2
  exit 1
fi
# The check itself: ldd does show the engine where it is linked.
if ! ldd "$module" | grep -q 'libQt6WebEngineWidgets'; then
  echo "$module does not show Qt WebEngine: the check above proves nothing" >&2
  exit 1
fi
echo "no Qt WebEngine in $program"
