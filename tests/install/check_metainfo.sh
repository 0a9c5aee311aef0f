#!/usr/bin/env bash
# The AppStream metadata passes appstreamcli without errors or warnings.
set -euo pipefail
metainfo=$1
out=$(appstreamcli validate --no-net --no-color "$metainfo" 2>&1) || {
  echo "$out"
  exit 1
}
echo "$out"
if grep -qE '^(E|W):' <<<"$out"; then
  echo "FAIL: appstreamcli reports errors or warnings"
  exit 1
fi
