#!/usr/bin/env bash
# Sets up what is missing, builds Vocarium and starts it. Without a display it
# runs on a virtual one (Xvfb).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
scripts/build.sh
if [ -x build/src/vocarium ]; then
  if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    exec xvfb-run -a -s "-screen 0 1280x1024x24" build/src/vocarium "$@"
  fi
  exec build/src/vocarium "$@"
fi
echo "Vocarium has no window yet: the quiz data, quiz order, accent conversion and"
echo "quiz file libraries are built; run scripts/test.sh to test them."
