#!/usr/bin/env bash
# Sets up what is missing, builds Vocarium and starts it. Without a display it
# runs on a virtual one (Xvfb), which shows nothing but lets the program start.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
scripts/build.sh
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display: starting Vocarium on a virtual one."
  exec xvfb-run -a -s "-screen 0 1280x1024x24" build/src/vocarium "$@"
fi
exec build/src/vocarium "$@"
