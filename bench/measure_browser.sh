#!/usr/bin/env bash
# Times the first "Online Help" (browser_probe: the program from its start to
# the help page loaded in its browser window) against a bare QWebEngineView
# program loading the same page (bare_browser_probe), on a virtual X display,
# and compares their peak memory. Both end at the same event: their web view's
# loadFinished, the engine's own word that the whole page is in. A title is no
# common end: the web view has the page's title some milliseconds before the
# load ends, while the browser window's caption shows it only once the load
# has ended.
#
#   bench/measure_browser.sh [build-dir] [runs]
#
# Needs hyperfine, Xvfb and GNU time (/usr/bin/time). Settings and the web
# engine's profile go to a folder of their own.
set -euo pipefail
cd "$(dirname "$0")/.."

build=${1:-build}
runs=${2:-20}
memory_runs=7
display=:78

probe=$build/bench/browser_probe
bare=$build/bench/bare_browser_probe
for p in "$probe" "$bare"; do
  [ -x "$p" ] || { echo "missing $p: build first (cmake --build $build)" >&2; exit 1; }
done
page=$build/data/help/index.html
if [ ! -f "$page" ]; then
  echo "no help page at $page: build the help first" >&2
  exit 1
fi

work=$(mktemp -d)
xvfb_pid=
cleanup() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

export XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data XDG_CACHE_HOME=$work/cache
export XDG_RUNTIME_DIR=$work/runtime
mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
# The engine refuses its sandbox as root; the program turns it off by itself,
# the bare probe needs telling.
[ "$(id -u)" -eq 0 ] && export QTWEBENGINE_DISABLE_SANDBOX=1

if [ -z "${DISPLAY:-}" ]; then
  Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb_pid=$!
  export DISPLAY=$display
  for _ in $(seq 50); do
    [ -e "/tmp/.X11-unix/X${display#:}" ] && break
    sleep 0.1
  done
fi
export QT_QPA_PLATFORM=xcb

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# Peak resident set size in KiB of the largest of the probe's processes (the
# engine renders its pages in processes of its own), the median of several
# runs.
peak_memory() {
  for _ in $(seq "$memory_runs"); do
    /usr/bin/time -v "$@" 2>&1 >/dev/null | awk -F: '/Maximum resident set size/ { print $2 + 0 }'
  done | median
}

hyperfine -N --warmup 3 --runs "$runs" --export-json "$work/times.json" \
  -n browser_probe "$probe" -n bare_browser_probe "$bare"
read -r t_probe t_bare < <(python3 - "$work/times.json" <<'PY'
import json, sys
results = {r["command"]: r["median"] for r in json.load(open(sys.argv[1]))["results"]}
print(*(results[n] * 1000 for n in ("browser_probe", "bare_browser_probe")))
PY
)
m_probe=$(peak_memory "$probe")
m_bare=$(peak_memory "$bare")
awk -v tp="$t_probe" -v tb="$t_bare" -v mp="$m_probe" -v mb="$m_bare" 'BEGIN {
  printf "first Online Help: median %.1f ms, bare web view %.1f ms: ratio %.2f (target 1.5)\n", tp, tb, tp / tb
  printf "peak RSS (the largest of its processes): %.1f MiB, bare web view %.1f MiB: ratio %.2f\n", mp / 1024, mb / 1024, mp / mb
}'
