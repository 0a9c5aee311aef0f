#!/usr/bin/env bash
# Times the program's start-up (startup_probe) against a bare Qt main window of
# the same size with a menu bar and a line of text (bare_window_probe --text),
# offscreen and on a virtual X display, and compares their peak memory. Each
# probe ends once its window is exposed. The window with text pays what any
# window with text pays (fontconfig, a font, text shaping), so the ratio to it
# is what the program's own start-up costs; the goal is 1.3 times it. The bare
# window without text is measured too, for reference.
#
#   bench/measure_startup.sh [build-dir] [runs]
#
# Needs hyperfine, Xvfb and GNU time (/usr/bin/time). The probes get a settings
# folder of their own, so the user's settings are never read or written.
set -euo pipefail
cd "$(dirname "$0")/.."

build=${1:-build}
runs=${2:-30}
memory_runs=11
display=:77
# The start-up and the peak memory may be at most this many times the window
# with text's.
goal=1.30

probe=$build/bench/startup_probe
bare=$build/bench/bare_window_probe
for p in "$probe" "$bare"; do
  [ -x "$p" ] || { echo "missing $p: build first (cmake --build $build)" >&2; exit 1; }
done

work=$(mktemp -d)
xvfb_pid=
cleanup() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

export XDG_CONFIG_HOME=$work/config
export XDG_RUNTIME_DIR=$work/runtime
mkdir -p "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# Peak resident set size in KiB, the median of several runs.
peak_memory() {
  for _ in $(seq "$memory_runs"); do
    /usr/bin/time -v "$@" 2>&1 >/dev/null | awk -F: '/Maximum resident set size/ { print $2 + 0 }'
  done | median
}

measure() {
  local label=$1
  echo "== $label"
  hyperfine -N --warmup 3 --runs "$runs" --export-json "$work/$label.json" \
    -n startup_probe "$probe" -n bare_window_probe "$bare" -n bare_window_text "$bare --text"
  local times
  times=$(python3 - "$work/$label.json" <<'PY'
import json, sys
results = {r["command"]: r["median"] for r in json.load(open(sys.argv[1]))["results"]}
print(*(results[n] * 1000 for n in ("startup_probe", "bare_window_probe", "bare_window_text")))
PY
)
  local t_probe t_bare t_text m_probe m_bare m_text
  read -r t_probe t_bare t_text <<<"$times"
  m_probe=$(peak_memory "$probe")
  m_bare=$(peak_memory "$bare")
  m_text=$(peak_memory "$bare" --text)
  awk -v l="$label" -v tp="$t_probe" -v tb="$t_bare" -v tt="$t_text" \
      -v mp="$m_probe" -v mb="$m_bare" -v mt="$m_text" -v goal="$goal" 'BEGIN {
    held = tp / tt <= goal ? "holds" : "does not hold"
    printf "%s: median start-up %.1f ms, window with text %.1f ms: ratio %.2f (goal %.2f: %s)\n", l, tp, tt, tp / tt, goal, held
    held = mp / mt <= goal ? "holds" : "does not hold"
    printf "%s: median peak RSS %.1f MiB, window with text %.1f MiB: ratio %.2f (goal %.2f: %s)\n", l, mp / 1024, mt / 1024, mp / mt, goal, held
    printf "%s: bare window without text %.1f ms, %.1f MiB: start-up ratio to it %.2f, memory %.2f\n", l, tb, mb / 1024, tp / tb, mp / mb
  }' | tee -a "$work/summary"
}

QT_QPA_PLATFORM=offscreen measure offscreen

if [ -z "${DISPLAY:-}" ]; then
  Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb_pid=$!
  export DISPLAY=$display
  for _ in $(seq 50); do
    [ -e "/tmp/.X11-unix/X${display#:}" ] && break
    sleep 0.1
  done
fi
QT_QPA_PLATFORM=xcb measure xcb

echo "== summary"
cat "$work/summary"

# A probe ends without closing its window, so it must have stored nothing.
if [ -n "$(find "$XDG_CONFIG_HOME" -type f)" ]; then
  echo "a probe wrote settings:" >&2
  find "$XDG_CONFIG_HOME" -type f >&2
  exit 1
fi
