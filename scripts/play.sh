#!/usr/bin/env bash
# Builds the game and its assets, then starts it in a window. Extra arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
cmake --preset default >/dev/null
cmake --build --preset default --target dice-delve
exec ./build/dice-delve "$@"
