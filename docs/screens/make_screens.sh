#!/usr/bin/env bash
# Draws the README's screen pictures again from the headless game, at 480 x 720:
#   bash docs/screens/make_screens.sh [build/dice-delve] [build/assets]
# The prologue's picture is kept as it is.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
game=${1:-$here/../../build/dice-delve}
assets=${2:-$here/../../build/assets}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
bash "$here/../art-pass/shots.sh" "$game" "$assets" "$work" 480x720
for pair in hub:hub run:walk battle:fireball victory:victory result:result_chest shop:shop \
  inventory:inventory; do
  cp "$work/${pair##*:}.png" "$here/${pair%%:*}.png"
done
