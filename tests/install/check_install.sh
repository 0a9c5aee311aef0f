#!/usr/bin/env bash
# The installed tree holds exactly the listed files, everything inside the
# prefix; the program finds no library outside the system or the prefix, and
# it runs from there.
set -euo pipefail
build=$1
prefix=$2
expected=$3
assets=$4
fail=0

# Everything the install wrote is under the prefix.
outside=$(grep -v "^$prefix/" "$prefix.manifest" || true)
if [ -n "$outside" ]; then
  echo "FAIL: installed outside the prefix:"
  echo "$outside"
  fail=1
fi

actual=$(cd "$prefix" && find . \( -type f -o -type l \) -printf '%P\n' | LC_ALL=C sort)
wanted=$(grep -v '^#' "$expected" | grep -v '^$' | LC_ALL=C sort)
if [ "$actual" != "$wanted" ]; then
  echo "FAIL: the installed files differ from $expected (< wanted, > installed):"
  diff <(echo "$wanted") <(echo "$actual") || true
  fail=1
fi

program=$prefix/bin/vocarium
# The run path names only folders relative to the program.
runpath=$(readelf -d "$program" | sed -n 's/.*(R\(UN\)\?PATH).*\[\(.*\)\]/\2/p')
for entry in ${runpath//:/ }; do
  case $entry in
  '$ORIGIN'*) ;;
  *)
    echo "FAIL: run path entry outside the program's own tree: $entry"
    fail=1
    ;;
  esac
done
libs=$(ldd "$program")
if grep -q 'not found' <<<"$libs"; then
  echo "FAIL: libraries not found:"
  echo "$libs"
  fail=1
fi
if grep -qF "$build" <<<"$libs"; then
  echo "FAIL: the installed program loads libraries from the build tree:"
  echo "$libs"
  fail=1
fi

# The icon theme gets the very pictures the window shows.
for size in 16 22 32 48 64 128 256; do
  cmp "$assets/appicon/vocarium-$size.png" "$prefix/share/icons/hicolor/${size}x$size/apps/vocarium.png" || fail=1
done
cmp "$assets/appicon/vocarium.svg" "$prefix/share/icons/hicolor/scalable/apps/vocarium.svg" || fail=1

# Asked without any display, as over a plain terminal: the version, a wrong
# command line, and the options with those of Qt.
version=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" --version)
if [ "$version" != "Vocarium 2.0.0" ]; then
  echo "FAIL: the installed program says \"$version\" for --version"
  fail=1
fi
status=0
wrong=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" --bogus 2>&1 >/dev/null) || status=$?
if [ $status -ne 1 ] || [ "$wrong" != "Vocarium: Unknown option 'bogus'." ]; then
  echo "FAIL: the installed program ends with $status and says \"$wrong\" for --bogus"
  fail=1
fi
# The translations are found beside the installed program's other data.
status=0
wrong=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM LANG=es_ES.UTF-8 "$program" --bogus 2>&1 >/dev/null) || status=$?
if [ $status -ne 1 ] || [ "$wrong" != "Vocarium: Opción desconocida «bogus»." ]; then
  echo "FAIL: under a Spanish locale the installed program ends with $status and says \"$wrong\" for --bogus"
  fail=1
fi
all=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" --help-all 2>/dev/null) || true
if ! grep -q -- '--platform <platformName' <<<"$all"; then
  echo "FAIL: the installed program's --help-all does not list Qt's options"
  fail=1
fi

# The English manual page and the Spanish one.
for page in "man1:vocarium \[options\] \[FILE\]" "es/man1:vocarium \[opciones\] \[ARCHIVO\]"; do
  manual=$prefix/share/man/${page%%:*}/vocarium.1.gz
  warnings=$(MANWIDTH=80 man --warnings -l "$manual" 2>&1 >/dev/null || echo "man failed")
  if [ -n "$warnings" ]; then
    echo "FAIL: the manual page $manual does not render cleanly:"
    echo "$warnings"
    fail=1
  fi
  # Read whole first: grep -q stops at its match, and under pipefail man's
  # broken pipe would fail the check at random.
  rendered=$(MANWIDTH=80 man -l "$manual" 2>/dev/null || true)
  grep -q "${page#*:}" <<<"$rendered" || {
    echo "FAIL: the manual page $manual has no synopsis"
    fail=1
  }
done

[ $fail -eq 0 ] && echo "ok: $(wc -l <<<"$actual") files, run path '$runpath'"
exit $fail
