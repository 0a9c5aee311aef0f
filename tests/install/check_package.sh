#!/usr/bin/env bash
# The Debian package: built by CPack, named as Debian names it, with the
# program's dependencies, and without lintian errors.
set -euo pipefail
build=$1
cd "$build"
rm -f vocarium_*.deb
cpack -G DEB >/dev/null
deb=vocarium_2.0.0_amd64.deb
[ -f "$deb" ] || {
  echo "FAIL: no $deb"
  ls
  exit 1
}
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for lib in libqt6widgets6 libqt6gui6 libqt6core6 qt6-qpa-plugins libqt6sql6-sqlite qt6-translations-l10n; do
  grep -q "$lib" <<<"$depends" || {
    echo "FAIL: the package does not depend on $lib"
    exit 1
  }
done
contents=$(dpkg-deb -c "$deb")
grep -q ' ./usr/bin/vocarium$' <<<"$contents" || {
  echo "FAIL: no /usr/bin/vocarium in the package"
  exit 1
}
command -v lintian >/dev/null || {
  echo "FAIL: lintian is not installed (scripts/deps.sh installs it)"
  exit 1
}
set +e
report=$(lintian --allow-root -I "$deb" 2>&1)
status=$?
set -e
echo "$report"
# 1 only says that tags were found; more is lintian failing to run.
if [ $status -gt 1 ]; then
  echo "FAIL: lintian did not run (status $status)"
  exit 1
fi
if grep -q '^E:' <<<"$report"; then
  echo "FAIL: lintian reports errors"
  exit 1
fi
echo "ok: $deb"
