#!/usr/bin/env bash
# The installed program on a real X server (Xvfb), driven by xdotool as a user
# drives it: started with a quiz file, its window found by its caption, a pair
# added by keys, Ctrl+S, File > Exit; then the bytes of the file are compared
# with what that change must give. Skipped (exit 77) only when no X server can
# be started.
set -euo pipefail

if [ "${1:-}" != --inside ]; then
  prefix=$(realpath "$1")
  fixture=$(realpath "$2")
  for tool in xdotool; do
    command -v "$tool" >/dev/null || {
      echo "FAIL: $tool is not installed (scripts/deps.sh installs it)"
      exit 1
    }
  done
  if ! command -v xvfb-run >/dev/null || ! command -v Xvfb >/dev/null; then
    echo "SKIP: no X server can be started here (xvfb-run or Xvfb missing)"
    exit 77
  fi
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  set +e
  xvfb-run -a -s "-screen 0 1280x1024x24" bash "$0" --inside "$prefix" "$fixture" "$work"
  status=$?
  set -e
  if [ ! -e "$work/started" ]; then
    echo "SKIP: no X server can be started here (xvfb-run ended with $status)"
    exit 77
  fi
  exit $status
fi

# --- on the X server -------------------------------------------------------
prefix=$2
fixture=$3
work=$4
touch "$work/started"
# Settings and everything else per-user stay in the scratch folder.
export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_DATA_HOME=$work/home/.local/share
export XDG_RUNTIME_DIR=$work/runtime
mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
unset QT_QPA_PLATFORM

cp "$fixture" "$work/quiz.qz"
cd "$work"
"$prefix/bin/vocarium" quiz.qz >"$work/program.log" 2>&1 &
program=$!
fail() {
  echo "FAIL: $*"
  kill "$program" 2>/dev/null || true
  cat "$work/program.log"
  exit 1
}

# The caption reads "Spanish / English Quiz tool" when the window comes up and
# "Edit Mode..." once the file of the command line has been opened.
window=$(timeout 20 xdotool search --sync --onlyvisible \
  --name '^(Spanish / English Quiz tool|Edit Mode\.\.\.)$' | head -n 1) ||
  fail "no window captioned \"Spanish / English Quiz tool\""
[ -n "$window" ] || fail "no window captioned \"Spanish / English Quiz tool\""
for _ in $(seq 100); do
  [ "$(xdotool getwindowname "$window")" = "Edit Mode..." ] && break
  sleep 0.1
done
[ "$(xdotool getwindowname "$window")" = "Edit Mode..." ] ||
  fail "the file of the command line was not opened (caption \"$(xdotool getwindowname "$window")\")"

# There is no window manager: give the main window the keyboard by hand (the
# notes window came up in front of it).
xdotool windowfocus --sync "$window"
# Add New Question stores the last pair and shows a blank record; the
# apostrophe becomes an accent when the question box loses the focus.
xdotool key --clearmodifiers ctrl+a
xdotool type --delay 20 "el nin'o"
xdotool key Tab
xdotool type --delay 20 "the boy"
xdotool key ctrl+s
# Saving shows its progress in the status bar, then the file's title again.
sleep 1
xdotool key alt+f
sleep 0.3
xdotool key x
timeout 20 tail --pid="$program" -f /dev/null || fail "the program did not end after File > Exit"
wait "$program" || fail "the program ended with status $?"

expected=$work/expected.qz
printf '%s\r\n' 4 '"el perro","the dog"' $'"buenos d\xedas","good morning, good day"' \
  $'"\xbfQu\xe9 hora es?","What time is it?"' $'"el ni\xf1o","the boy"' 2 0 0 \
  'Unit 1 vocabulary' 'Review before the test' >"$expected"
if ! cmp "$expected" quiz.qz; then
  echo "wanted:"
  xxd "$expected"
  echo "written:"
  xxd quiz.qz
  fail "the saved file is not what the change must give"
fi
grep -qx "File1=$work/quiz.qz" "$XDG_CONFIG_HOME/Vocarium/Vocarium.conf" ||
  fail "the opened file is not the first recent file: $(cat "$XDG_CONFIG_HOME/Vocarium/Vocarium.conf")"
echo "ok: opened from the command line, changed by keys, saved with Ctrl+S"
