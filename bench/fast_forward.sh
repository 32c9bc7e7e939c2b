#!/usr/bin/env bash
# Plays the whole first loop (title, prologue, a level-1 clear, back to the hub) headless, a few
# times, and prints game seconds per wall second for each run and their median.
#   bash bench/fast_forward.sh [path/to/dice-delve] [runs]
# The store goes in a fresh folder under $TMPDIR (default /tmp); its syncs to disk are part of
# the wall time, so TMPDIR=/dev/shm shows the game without the disk.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
game="${1:-$here/build/dice-delve}"
runs="${2:-5}"
script="$here/tests/scripts/whole_loop.txt"
work="$(mktemp -d "${TMPDIR:-/tmp}/dd-fast-forward-XXXXXX")"
trap 'rm -rf -- "$work"' EXIT

# Game seconds per wall second, and per CPU second of the game (user + system), which the
# other work on a shared machine does not change.
TIMEFORMAT='%R %U %S'
walls=()
cpus=()
for ((i = 1; i <= runs; ++i)); do
  rm -f -- "$work"/store.db*
  times=$({ time "$game" --headless --store "$work/store.db" --epoch 1700000000 \
    --script "$script" >"$work/out.jsonl"; } 2>&1)
  # The last state line's frame count: the runner steps 60 frames a game second.
  frames=$(tail -n 1 "$work/out.jsonl" | sed -n 's/.*"frame":\([0-9]*\).*/\1/p')
  read -r wall cpu_user cpu_sys <<<"$times"
  line=$(awk -v f="$frames" -v w="$wall" -v u="$cpu_user" -v s="$cpu_sys" 'BEGIN {
    g = f / 60; c = u + s; if (w <= 0) w = 0.001; if (c <= 0) c = 0.001
    printf "%.1f game s in %.3f wall s (%.3f CPU s): %.0f x wall, %.0f x CPU", g, w, c, g / w, g / c
  }')
  echo "run $i: $line"
  walls+=("$(awk -v f="$frames" -v w="$wall" 'BEGIN { if (w <= 0) w = 0.001; printf "%.0f", f / 60 / w }')")
  cpus+=("$(awk -v f="$frames" -v u="$cpu_user" -v s="$cpu_sys" \
    'BEGIN { c = u + s; if (c <= 0) c = 0.001; printf "%.0f", f / 60 / c }')")
done
median() { printf '%s\n' "$@" | sort -n | awk '{ a[NR] = $1 } END { print a[int((NR + 1) / 2)] }'; }
echo "median: $(median "${walls[@]}") game s per wall s, $(median "${cpus[@]}") game s per CPU s"
