#!/usr/bin/env bash
# Copies what the browser build loads from a native asset folder into the folder packed into the
# site, smaller where that changes nothing the game sees: pictures recompressed losslessly, the
# font cut down to the characters the game writes (metrics untouched), sound effects as WAV and
# music (bg_*) as MP3, which every browser decodes.
set -euo pipefail
from=$1
to=$2
if [ ! -f "$from/DejaVuSans.ttf" ]; then
  echo "web_pack: no assets in '$from': build the native default preset first" >&2
  exit 1
fi
rm -rf "$to"
mkdir -p "$to"
cp "$from"/*.png "$to/"
find "$to" -name '*.png' -print0 | xargs -0 -P "$(nproc)" -n 8 optipng -quiet -o2
# Debian's fontTools, whatever python comes first on the path.
/usr/bin/python3 -m fontTools.subset "$from/DejaVuSans.ttf" --output-file="$to/DejaVuSans.ttf" \
  --unicodes="U+0020-007E,U+00A0-017F,U+2000-206F,U+2190-21FF,U+2212,U+FFFD" \
  --layout-features='*' --notdef-outline 2>/dev/null
for wav in "$from"/*.wav; do
  name=$(basename "$wav" .wav)
  case "$name" in
    bg_*) lame --quiet --abr 40 "$wav" "$to/$name.mp3" ;;
    *) cp "$wav" "$to/" ;;
  esac
done
