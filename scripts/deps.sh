#!/usr/bin/env bash
# Installs the Debian packages Vocarium needs to build, test and run, skipping
# the ones already there. Uses sudo when not run as root.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev
  clang libclang-rt-14-dev libbenchmark-dev
  libcsv-dev
  fonts-liberation2 fonts-dejavu-core fonts-dejavu-extra
  qt6-tools-dev qt6-tools-dev-tools qt6-documentation-tools libqt6sql6-sqlite assistant-qt6
  qt6-webengine-dev libxcb1-dev
  # the translations: lupdate and lrelease, and Qt's own texts in Spanish
  qt6-l10n-tools qt6-translations-l10n
  xvfb xauth hyperfine
  # the checks of an install: validators, the Debian package, the X session
  desktop-file-utils appstream shared-mime-info libxml2-utils man-db
  # the checks of the Spanish texts against the glossary and of the manual pages
  python3
  dpkg-dev file lintian xdotool xxd
  # the shared history carried by real Syncthing between two folders
  syncthing
)

missing=()
for p in "${packages[@]}"; do
  if [ "$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)" != 'install ok installed' ]; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
