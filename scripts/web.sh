#!/usr/bin/env bash
# Builds the browser version into build-web/site/ and serves it on http://127.0.0.1:8000/.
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
rm -rf "$site"
mkdir -p "$site"
cp build-web/dice-delve.js build-web/dice-delve.wasm build-web/dice-delve.data "$site/"
# The page itself (index.html, its scripts, the save library, the offline copy).
if [ -f scripts/web_page.sh ]; then
  bash scripts/web_page.sh "$site"
fi
echo "The site is in $site"
if [ "$build_only" -eq 1 ]; then
  exit 0
fi
echo "Serving it on http://127.0.0.1:8000/ (Ctrl-C stops)"
cd "$site"
exec python3 -m http.server 8000 --bind 127.0.0.1
