#!/usr/bin/env bash
# deb_test.sh CPACK BUILD_DIR
# The Debian package as a friend would get it: its dependencies worked out from the binary, the
# game, its menu entry and icons inside, and none of the build's own tools.
set -euo pipefail
cpack=$1 build=$2

work=$(mktemp -d /tmp/dice-delve-deb.XXXXXX)
trap 'rm -rf "$work"' EXIT
fail() { echo "deb test: $*" >&2; exit 1; }

(cd "$build" && "$cpack" -G DEB -B "$work" > "$work/cpack.log") || { cat "$work/cpack.log"; fail "cpack failed"; }
shopt -s nullglob
debs=("$work"/dice-delve_*.deb)
[ ${#debs[@]} -eq 1 ] || fail "expected one package, found ${#debs[@]}"
deb=${debs[0]}

depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for lib in libsdl2-2.0-0 libsdl2-image-2.0-0 libsdl2-mixer-2.0-0 libsdl2-ttf-2.0-0 libsqlite3-0; do
  [[ $depends == *"$lib"* ]] || fail "the package does not depend on $lib"
done
[ "$(dpkg-deb -f "$deb" Package)" = dice-delve ] || fail "the package is not named dice-delve"

contents=$(dpkg-deb -c "$deb" | awk '{print $6}')
for path in ./usr/bin/dice-delve ./usr/lib/dice-delve/dice-delve-sdl.so \
  ./usr/share/applications/dice-delve.desktop \
  ./usr/share/icons/hicolor/64x64/apps/dice-delve.png ./usr/share/dice-delve/assets/img_title01.png; do
  grep -qx "$path" <<<"$contents" || fail "$path is not in the package"
done
if grep -Eq 'asset_forge|/test_|/bench_|include/' <<<"$contents"; then
  fail "build tools are in the package: $(grep -E 'asset_forge|/test_|/bench_|include/' <<<"$contents")"
fi
# Unpacked as it comes (stripped), the game still finds its SDL module for a screenshot.
dpkg-deb -x "$deb" "$work/root"
printf 'wait 1\nshot %s/shot.png\n' "$work" |
  HOME="$work" "$work/root/usr/bin/dice-delve" --headless --epoch 1 --script - > /dev/null ||
  fail "the unpacked game could not take a screenshot"
[ -s "$work/shot.png" ] || fail "the unpacked game wrote no screenshot"
echo "deb test: all good"
