#!/usr/bin/env bash
# Assembles the site folder from the web build (the game's module and its packed assets), web/,
# the SQLite library the browser save runs on and the app icons from the asset forge, with the
# service worker's list of every file.
#   bash scripts/web_page.sh SITE_DIR [ASSET_DIR]
set -euo pipefail
site=$(realpath -m "${1:?usage: web_page.sh SITE_DIR [ASSET_DIR]}")
cd "$(dirname "$0")/.."
assets=$(realpath -m "${2:-build/assets}")
if [ ! -f node_modules/.package-lock.json ] || [ package-lock.json -nt node_modules/.package-lock.json ]; then
  npm ci --no-audit --no-fund --loglevel=error
fi
node scripts/assemble_page.mjs "$site" "$assets"
