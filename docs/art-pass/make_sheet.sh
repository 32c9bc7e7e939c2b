#!/usr/bin/env bash
# Builds docs/art-pass/contact-sheet.png: each redrawn picture as the player sees it at the
# 390 x 585 stage, before (left) and after (right), cut from headless shots of two builds.
#   bash docs/art-pass/make_sheet.sh OLD_GAME OLD_ASSETS NEW_GAME NEW_ASSETS
# Needs ImageMagick and optipng.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
bash "$here/shots.sh" "$1" "$2" "$work/old"
bash "$here/shots.sh" "$3" "$4" "$work/new"

# shot, crop (WxH+X+Y in the 390 x 585 shot), caption
items=(
  "fireball.png 230x80+110+200 1. The mage's fireball in flight"
  "thunderball.png 230x80+110+200 1. Her thunderball"
  "iceball.png 230x80+110+200 1. Her iceball"
  "blow.png 200x130+190+190 1. The burst where a ball lands"
  "victory.png 390x150+0+160 2. The VICTORY ribbon over the hero"
  "battle_idle.png 390x90+0+356 3. The battle's reel window before the first spin"
  "pub_idle.png 390x90+0+356 3. The pub's reel window before the first spin"
  "reels_settled.png 390x90+0+356 4. The hero symbol on the reels"
  "walk.png 390x40+0+118 4. The walk's progress marker"
  "room_blue.png 390x110+0+110 5. A blue treasure name"
  "room_red.png 390x110+0+110 5. A red treasure name"
  "chest_money.png 390x200+0+170 5. A landing chest's MONEY over its glow"
  "result_chest.png 390x360+0+80 6. The result screen: message box, boss chest glow"
  "shop_popup.png 300x200+45+250 7. The shop popup: its divider, the price, small buttons"
  "shop.png 390x110+0+330 7. The shop's empty shelves"
  "pub_idle.png 180x110+105+170 7. The barmaid"
  "hub.png 200x60+190+0 8. The hub's small captions"
)
rows=()
for i in "${!items[@]}"; do
  read -r shot crop caption <<<"${items[$i]}"
  row=$work/row$i.png
  convert \( "$work/old/$shot" -crop "$crop" +repage \) -size 6x1 xc:'#808080' \
    \( "$work/new/$shot" -crop "$crop" +repage \) +append \
    -background '#1a1412' -fill '#e9dcc0' -font DejaVu-Sans -pointsize 13 \
    -gravity northwest -splice 0x20 -annotate +4+3 "$caption   (before | after)" \
    -bordercolor '#1a1412' -border 4 "$row"
  rows+=("$row")
done
convert "${rows[@]}" -background '#1a1412' -gravity west -append +dither -colors 64 \
  "$here/contact-sheet.png"
optipng -quiet -o5 "$here/contact-sheet.png"
ls -l "$here/contact-sheet.png"
