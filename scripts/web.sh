#!/usr/bin/env bash
# Builds the browser version into build-web/site/ and serves it on http://127.0.0.1:8000/,
# compressed as a static host sends it.
# With --build-only it stops after the build. The pictures and sounds come from the native
# build's asset forge, which is built first when build/assets is missing.
set -euo pipefail
cd "$(dirname "$0")/.."
build_only=0
case "${1:-}" in
  --build-only) build_only=1 ;;
  "") ;;
  *) echo "usage: bash scripts/web.sh [--build-only]" >&2; exit 2 ;;
esac
bash scripts/deps.sh
jobs=$(nproc)
if [ ! -f build/assets/.forged ]; then
  cmake --preset default
  cmake --build --preset default --target dd_assets -j "$jobs"
fi
# emcc's JavaScript optimiser needs Debian's acorn, which a node from elsewhere does not find.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
cmake --preset web
cmake --build --preset web -j "$jobs"

site=build-web/site
# The game, its packed assets and the page (index.html, its scripts, the save library, the
# offline copy).
bash scripts/web_page.sh "$site"
echo "The site is in $site"
if [ "$build_only" -eq 1 ]; then
  exit 0
fi
echo "Serving it on http://127.0.0.1:8000/ (Ctrl-C stops)"
exec node scripts/site_server.mjs "$site" 8000
