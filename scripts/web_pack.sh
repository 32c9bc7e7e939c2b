#!/usr/bin/env bash
# Copies what the browser build loads from a native asset folder into the folder that is packed
# into the site: pictures and the font as they are, sound effects as WAV, music (bg_*) as MP3.
set -euo pipefail
from=$1
to=$2
if [ ! -f "$from/DejaVuSans.ttf" ]; then
  echo "web_pack: no assets in '$from': build the native default preset first" >&2
  exit 1
fi
rm -rf "$to"
mkdir -p "$to"
cp "$from"/*.png "$from/DejaVuSans.ttf" "$to/"
for wav in "$from"/*.wav; do
  name=$(basename "$wav" .wav)
  case "$name" in
    bg_*) lame --quiet -V 6 "$wav" "$to/$name.mp3" ;;
    *) cp "$wav" "$to/" ;;
  esac
done
