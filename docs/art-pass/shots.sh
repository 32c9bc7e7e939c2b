#!/usr/bin/env bash
# Takes the headless shots the art pass's contact sheet is made from, at the 390 x 585 stage:
#   bash docs/art-pass/shots.sh GAME ASSETS OUT [WxH]
# GAME is a dice-delve binary, ASSETS the picture folder it should use, OUT the folder for the
# shots. Every run starts from a new save in a temporary folder and a fixed epoch, so the same
# game with other pictures gives the same moments.
set -euo pipefail
game=$1
assets=$2
out=$3
size=${4:-390x585}
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

play() {  # play DB EPOCH SCRIPT [--start SCENE [--dungeon L:A]]
  local db=$1 epoch=$2 script=$3
  shift 3
  "$game" --headless --store "$work/$db" --epoch "$epoch" --window "$size" --assets "$assets" \
    "$@" --script "$script" >/dev/null
}
new_store() {  # new_store DB [SQL]
  echo state | "$game" --headless --store "$work/$1" --epoch 1000 --start RankScene \
    --assets "$assets" --script - >/dev/null
  if [[ $# -gt 1 ]]; then sqlite3 "$work/$1" "$2"; fi
}

# The mage's first battle on level 1: the reels before the first spin, her fireball in flight,
# its burst, the settled reels, and the victory ribbon three turns later.
new_store mage.db "INSERT OR REPLACE INTO settings VALUES('data_SelectedCha', 3);
  UPDATE settings SET value = 1 WHERE key = 'data_cha03_Active';"
cat >"$work/mage.txt" <<SCRIPT
wait 1
tap 222 58
wait 3
shot $out/walk.png
wait 2
tap 222 58
wait 5
shot $out/battle_idle.png
tap 222 58
wait 1
tap 222 58
frames 120
shot $out/reels_settled.png
frames 16
shot $out/fireball.png
frames 12
shot $out/blow.png
wait 6
tap 222 58
wait 1
tap 222 58
wait 6
tap 222 58
wait 1
tap 222 58
frames 270
shot $out/victory.png
SCRIPT
play mage.db 1000004 "$work/mage.txt" --start MapLayer --dungeon 1:1

# The same battle with the mage at level 30, her thunderball and her iceball chosen from the
# skill menu (touch her, then its middle or lowest picture) before the first spin.
for skill in thunderball:340 iceball:290; do
  new_store "${skill%%:*}.db" "INSERT OR REPLACE INTO settings VALUES('data_SelectedCha', 3);
    UPDATE settings SET value = 1 WHERE key = 'data_cha03_Active';
    UPDATE settings SET value = 30 WHERE key = 'data_cha03_Lv';"
  cat >"$work/${skill%%:*}.txt" <<SCRIPT
wait 1
tap 222 58
wait 5
tap 222 58
wait 5
tap 74 270
wait 0.3
tap 133 ${skill##*:}
wait 0.5
tap 222 58
wait 1
tap 222 58
frames 139
shot $out/${skill%%:*}.png
SCRIPT
  play "${skill%%:*}.db" 1000004 "$work/${skill%%:*}.txt" --start MapLayer --dungeon 1:1
done

# The pub on level 3, just inside.
new_store pub.db
cat >"$work/pub.txt" <<SCRIPT
wait 1
tap 222 58
wait 4
tap 173 216
wait 1
shot $out/pub_idle.png
SCRIPT
play pub.db 1700000006 "$work/pub.txt" --start MapLayer --dungeon 3:1

# A landing chest on level 1: its gold, then its score, over the glow.
new_store chest.db
cat >"$work/chest.txt" <<SCRIPT
wait 1
tap 222 58
wait 5
tap 160 140
wait 1.6
shot $out/chest_money.png
wait 2.2
shot $out/chest_score.png
SCRIPT
play chest.db 1700000101 "$work/chest.txt" --start MapLayer --dungeon 1:1

# The treasure room with a blue (4) and a red (10) treasure, each touched.
new_store room.db "UPDATE settings SET value = 1 WHERE key IN ('data_treasure04_Ok',
  'data_treasure04_Cnt', 'data_treasure10_Ok', 'data_treasure10_Cnt', 'data_treasure07_Ok',
  'data_treasure07_Cnt', 'data_treasure02_Ok', 'data_treasure02_Cnt');"
cat >"$work/room.txt" <<SCRIPT
wait 2.5
tap 124 227
wait 0.3
shot $out/room_blue.png
tap 264 227
wait 0.3
shot $out/room_red.png
SCRIPT
play room.db 1000 "$work/room.txt" --start CollectingRoomScene

# The shop, and the HP potion's popup.
new_store shop.db
cat >"$work/shop.txt" <<SCRIPT
wait 1
shot $out/shop.png
tap 54 227
wait 1.5
shot $out/shop_popup.png
SCRIPT
play shop.db 1000 "$work/shop.txt" --start Shop

# The hub's and the inventory's small words.
new_store hub.db
printf 'wait 1\nshot %s\n' "$out/hub.png" >"$work/hub.txt"
play hub.db 1000 "$work/hub.txt" --start RankScene
printf 'wait 1\nshot %s\n' "$out/inventory.png" >"$work/inven.txt"
play hub.db 1000 "$work/inven.txt" --start SceneInven

# A level-1 run played with the action button to its boss and the result screen, where the
# boss chest opens beside the score labels over the message box.
new_store boss.db
{
  for _ in $(seq 1 100); do printf 'tap 222 58\nwait 1.2\n'; done
  printf 'frames 18\nshot %s\n' "$out/result_chest.png"
} >"$work/boss.txt"
play boss.db 1700000000 "$work/boss.txt" --start MapLayer --dungeon 1:1
