#!/usr/bin/env bash
# No symbolic link in the sources points outside them: a link to a folder of
# one machine (/tmp/..., a home folder) means nothing in another clone and
# would be installed or packed as it is. Skipped outside a git work tree, as
# in an unpacked source archive.
set -euo pipefail
top=$1
if ! git -C "$top" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  echo "SKIP: $top is not a git work tree"
  exit 77
fi
root=$(cd "$top" && pwd -P)
fail=0
while IFS=$'\t' read -r meta path; do
  read -r mode object _ <<<"$meta"
  [ "$mode" = 120000 ] || continue
  target=$(git -C "$top" cat-file -p "$object")
  case "$target" in
  /*)
    echo "FAIL: $path links to the absolute path $target"
    fail=1
    continue
    ;;
  esac
  # A relative target, resolved from the link's own folder without following
  # any link, stays inside the tree.
  resolved=$(realpath -m -s "$root/$(dirname "$path")/$target")
  case "$resolved/" in
  "$root"/*) ;;
  *)
    echo "FAIL: $path links to $target, outside the sources"
    fail=1
    ;;
  esac
done < <(git -C "$top" ls-files -s)
exit $fail
