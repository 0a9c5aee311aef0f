#!/usr/bin/env bash
# Installs the build into a scratch prefix for the checks that need an
# installed tree.
set -euo pipefail
build=$1
prefix=$2
rm -rf "$prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null
# Kept beside the tree: the next install of the build (CPack's) rewrites it.
cp "$build/install_manifest.txt" "$prefix.manifest"
echo "installed into $prefix"
