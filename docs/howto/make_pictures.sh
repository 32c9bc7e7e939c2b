#!/usr/bin/env bash
# Draws the README's "How to play" pictures again from the headless game:
#   bash docs/howto/make_pictures.sh [build/dice-delve]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
game=${1:-$here/../../build/dice-delve}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A level-1 run from a fixed epoch: the die in the air, then the first battle's reels settled.
"$game" --headless --store "$work/walk.db" --epoch 1000004 --start MapLayer --dungeon 1:1 \
  --window 320x480 --script - <<SCRIPT
wait 1
tap 222 58
wait 0.5
shot $here/walk.png
wait 4.5
tap 222 58
wait 5
tap 222 58
wait 1
tap 222 58
wait 2.2
shot $here/reels.png
SCRIPT

"$game" --headless --store "$work/shop.db" --epoch 1000004 --start Shop --window 320x480 \
  --script - <<SCRIPT
wait 1
shot $here/shop.png
SCRIPT
