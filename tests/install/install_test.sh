#!/usr/bin/env bash
# install_test.sh CMAKE BUILD_DIR DESKTOP_FILE_VALIDATE APPSTREAMCLI
set -euo pipefail
cmake=$1 build=$2 desktop_validate=$3 appstream=$4

work=$(mktemp -d /tmp/dice-delve-install.XXXXXX)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix
fail() { echo "install test: $*" >&2; exit 1; }

"$cmake" --install "$build" --prefix "$prefix" > "$work/install.log"

entry=$prefix/share/applications/dice-delve.desktop
[ -f "$entry" ] || fail "no menu entry at $entry"
"$desktop_validate" "$entry"
grep -qx 'Exec=dice-delve' "$entry" || fail "the menu entry does not start dice-delve"
grep -qx 'Icon=dice-delve' "$entry" || fail "the menu entry does not name the dice-delve icon"
[ -x "$prefix/bin/dice-delve" ] || fail "no executable bin/dice-delve"

shopt -s nullglob
metainfo=("$prefix"/share/metainfo/*.metainfo.xml)
[ ${#metainfo[@]} -eq 1 ] || fail "expected one metainfo file, found ${#metainfo[@]}"
"$appstream" validate --no-net "${metainfo[0]}"
grep -q '<launchable type="desktop-id">dice-delve.desktop</launchable>' "${metainfo[0]}" ||
  fail "the metainfo does not launch the menu entry"

# A PNG's width and height are the big-endian words at bytes 16 and 20.
png_size() {
  local w h
  w=$(od -An -tu1 -j16 -N4 "$1" | awk '{print $1*16777216 + $2*65536 + $3*256 + $4}')
  h=$(od -An -tu1 -j20 -N4 "$1" | awk '{print $1*16777216 + $2*65536 + $3*256 + $4}')
  echo "${w}x${h}"
}
for size in 64 128 256; do
  icon=$prefix/share/icons/hicolor/${size}x${size}/apps/dice-delve.png
  [ -f "$icon" ] || fail "no ${size}x${size} icon"
  [ "$(png_size "$icon")" = "${size}x${size}" ] || fail "$icon is $(png_size "$icon")"
done

assets=$prefix/share/dice-delve/assets
for f in img_title01.png bg_title_opening.wav DejaVuSans.ttf; do
  [ -f "$assets/$f" ] || fail "asset $f is not installed"
done
leftovers=("$assets"/dice-delve-icon-* "$assets"/.forged)
for f in "${leftovers[@]}"; do [ -e "$f" ] && fail "$f belongs to no game screen"; done

# The installed game, started from / with its save in the default place of a fresh user.
mkdir -p "$work/home"
out=$(cd / && env -u XDG_DATA_HOME HOME="$work/home" "$prefix/bin/dice-delve" --headless \
  --epoch 1700000000 --script - <<SCRIPT
state
tap 160 240
wait 1
state
shot $work/prologue.png
SCRIPT
)
echo "$out"
first=$(sed -n 1p <<<"$out")
second=$(sed -n 2p <<<"$out")
[[ $first == *'"scene":"LoadingLayer"'* ]] || fail "the installed game did not open on the title"
[[ $second == *'"scene":"OpeningScene"'* ]] || fail "a first touch did not lead to the prologue"
[ "$(png_size "$work/prologue.png")" = "480x720" ] || fail "no 480x720 screenshot"
[ -f "$work/home/.local/share/dice-delve/settings.db" ] || fail "no save in the default place"
[ -f "$prefix/lib/dice-delve/dice-delve-sdl.so" ] || fail "no SDL module in lib/dice-delve"

# The installed game in its window (SDL's offscreen video driver needs no display), the
# autopilot playing, until it is stopped: it must not stop on its own.
status=0
err=$(cd / && env -u XDG_DATA_HOME HOME="$work/home" SDL_VIDEODRIVER=offscreen \
  SDL_AUDIODRIVER=dummy timeout 3 "$prefix/bin/dice-delve" --autoplay 2>&1 >/dev/null) ||
  status=$?
[ "$status" -eq 124 ] || fail "the installed game's window stopped with status $status: $err"
echo "install test: all good"
