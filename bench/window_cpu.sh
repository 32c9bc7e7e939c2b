#!/usr/bin/env bash
# The window's share of a core on a few screens, each over the same seconds once it has
# settled: the title (always moving) beside screens that stand still (the hub, the bag, the
# treasure room). Under Xvfb when there is no display.
#   bash bench/window_cpu.sh [path/to/dice-delve] [seconds]
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
game="${1:-$here/build/dice-delve}"
seconds="${2:-5}"
settle=3
work="$(mktemp -d "${TMPDIR:-/tmp}/dd-window-cpu-XXXXXX")"
xvfb=""
cleanup() {
  if [[ -n "$xvfb" ]]; then kill "$xvfb" 2>/dev/null || true; fi
  rm -rf -- "$work"
}
trap cleanup EXIT
if [[ -z "${DISPLAY:-}" ]]; then
  display=":$((90 + RANDOM % 100))"
  Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb=$!
  export DISPLAY="$display"
  sleep 1
fi
export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
ticks=$(getconf CLK_TCK)

# user + system ticks of a process so far
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }

measure() {
  local name="$1"
  shift
  rm -f -- "$work"/store.db*
  "$game" --store "$work/store.db" "$@" >"$work/$name.log" 2>&1 &
  local pid=$!
  sleep "$settle"
  local before
  before=$(cpu_ticks "$pid")
  sleep "$seconds"
  local after
  after=$(cpu_ticks "$pid")
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  awk -v n="$name" -v t=$((after - before)) -v hz="$ticks" -v s="$seconds" \
    'BEGIN { printf "%-14s %5.1f %% of a core\n", n, 100 * t / hz / s }'
}

measure title
measure hub --start RankScene
measure inventory --start SceneInven
measure treasure --start CollectingRoomScene
