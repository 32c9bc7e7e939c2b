#!/usr/bin/env bash
# Puts the page into an assembled site folder: web/, the SQLite library the browser save runs
# on, the app icons from the asset forge, and the service worker's list of every file. Run it
# after the game's own files are in the folder, since the offline copy lists what is there.
#   bash scripts/web_page.sh SITE_DIR [ASSET_DIR]
set -euo pipefail
site=$(realpath -m "${1:?usage: web_page.sh SITE_DIR [ASSET_DIR]}")
cd "$(dirname "$0")/.."
assets=$(realpath -m "${2:-build/assets}")
if [ ! -f node_modules/.package-lock.json ] || [ package-lock.json -nt node_modules/.package-lock.json ]; then
  npm ci --no-audit --no-fund --loglevel=error
fi
node scripts/assemble_page.mjs "$site" "$assets"
