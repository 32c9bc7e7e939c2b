#!/usr/bin/env bash
# A second copy of the game started in a window on a store another copy holds is turned away
# where a player who started it from the desktop's menu sees it: a message box saying why, and
# the same words on the terminal. It runs on an X display of its own.
set -euo pipefail
binary=$1
work=$2
rm -rf "$work" && mkdir -p "$work"
fail() { echo "window_second_copy: $*" >&2; exit 1; }
pids=()
trap 'kill "${pids[@]}" 2>/dev/null || true' EXIT

# Xvfb picks a free display and writes its number on descriptor 3.
exec {chosen}> >(cat >"$work/display")
Xvfb -displayfd "$chosen" -screen 0 640x480x24 -nolisten tcp 2>"$work/xvfb.err" &
pids+=($!)
for _ in $(seq 100); do [[ -s $work/display ]] && break; sleep 0.1; done
[[ -s $work/display ]] || fail "Xvfb did not start: $(cat "$work/xvfb.err")"
export DISPLAY=":$(head -1 "$work/display")"

coproc FIRST { "$binary" --headless --store "$work/settings.db" --script - 2>/dev/null; }
pids+=("$FIRST_PID")
exec {to_game}>&"${FIRST[1]}" {from_game}<&"${FIRST[0]}"
echo state >&"$to_game"
IFS= read -r -t 20 reply <&"$from_game" || fail "the first copy did not start"

"$binary" --store "$work/settings.db" 2>"$work/err" &
second=$!
pids+=("$second")
box=""
for _ in $(seq 100); do
  box=$(xwininfo -root -tree | grep '"Dice Delve"' || true)
  [[ -n $box ]] && break
  kill -0 "$second" 2>/dev/null || fail "the second copy ended without a message box: $(cat "$work/err")"
  sleep 0.1
done
[[ -n $box ]] || fail "no message box within 10 s"
grep -q 'in use by another copy of Dice Delve' "$work/err" || fail "the terminal was not told: $(cat "$work/err")"
kill "$second"

echo state >&"$to_game"
IFS= read -r -t 20 reply <&"$from_game" || fail "the first copy stopped answering"
echo quit >&"$to_game"
echo "window_second_copy: ok"
