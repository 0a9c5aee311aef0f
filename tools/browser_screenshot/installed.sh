#!/bin/bash
# Writes OUTPUT_DIR/browser.png with the online help at the address a user of
# the Debian package sees, file:///usr/share/vocarium/help/index.html#help,
# without installing anything on the system: the build is installed into a
# scratch folder, and a mount namespace of this run alone lays its
# share/vocarium over /usr/share. Needs root, or unprivileged user namespaces.
#
#   bash tools/browser_screenshot/installed.sh [BUILD_DIR] [OUTPUT_DIR]
set -euo pipefail
build=$(realpath "${1:-build}")
out=$(realpath "${2:-docs}")
tool=$build/tools/browser_screenshot/vocarium_browser_screenshot
[ -x "$tool" ] || { echo "build the tree first: $tool is missing" >&2; exit 1; }

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
DESTDIR=$scratch/root cmake --install "$build" --prefix /usr >/dev/null
mkdir "$scratch/share"
mv "$scratch/root/usr/share/vocarium" "$scratch/share/"

user=()
[ "$(id -u)" = 0 ] || user=(--map-root-user)
# The namespace's mounts are private: /usr/share outside it is untouched.
unshare --mount "${user[@]}" bash -euc '
  mount -t overlay overlay -o "lowerdir=$1:/usr/share" /usr/share
  xvfb-run -a -s "-screen 0 1280x1024x24" "$2" "$3" /usr/share/vocarium/help
' installed "$scratch/share" "$tool" "$out"
