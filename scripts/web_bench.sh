#!/usr/bin/env bash
# The browser build's performance figures (load times, bytes, the busiest battle frame), measured
# in headless Chromium on an emulated phone. Builds the site first when it is missing. Prints JSON;
# with a folder as argument it also leaves the title and battle screenshots there.
#   bash scripts/web_bench.sh [SHOT_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
if [ ! -f build-web/site/dice-delve.js ] || [ ! -f build-web/dice-delve-bench.js ]; then
  bash scripts/web.sh --build-only
fi
bench=build-web/bench
rm -rf "$bench"
mkdir -p "$bench"
cp bench/web/bench.html bench/web/bare.html "$bench/"
cp build-web/dice-delve-bench.js build-web/dice-delve-bench.wasm build-web/dice-delve-bench.data \
  "$bench/"
port=8765
python3 -m http.server "$port" --bind 127.0.0.1 --directory build-web >/dev/null 2>&1 &
server=$!
trap 'kill "$server"' EXIT
sleep 1
shots=${1:+$(realpath "$1")}
node bench/web/bench.mjs "http://127.0.0.1:$port/site/" \
  "http://127.0.0.1:$port/bench/" ${shots:+"$shots"}
