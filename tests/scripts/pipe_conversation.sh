#!/usr/bin/env bash
# A driver talks to the game through a pipe: each answer must arrive before the next command is
# sent, so nothing may wait for the end of the input or sit in a buffer.
set -euo pipefail
binary=$1
work=$2
rm -rf "$work" && mkdir -p "$work"

coproc GAME { "$binary" --headless --store "$work/settings.db" --epoch 1700000000 --script - 2>"$work/stderr"; }
fail() { echo "pipe_conversation: $*" >&2; cat "$work/stderr" >&2; exit 1; }
ask() {
  echo "$1" >&"${GAME[1]}"
  IFS= read -r -t 20 reply <&"${GAME[0]}" || fail "no answer to '$1'"
}

ask state
[[ $reply == '{"time":1700000000,"frame":0,"scene":"LoadingLayer","transition":false}' ]] ||
  fail "first state: $reply"
ask "frames 90"$'\n'"state"
[[ $reply == '{"time":1700000001,"frame":90,"scene":'* ]] || fail "second state: $reply"
ask events
[[ $reply == '{"calls":['*']}' ]] || fail "events: $reply"
echo quit >&"${GAME[1]}"
# Nothing but JSON lines on stdout, up to the end.
while IFS= read -r -t 20 reply <&"${GAME[0]}"; do
  [[ $reply == '{'*'}' ]] || fail "not a JSON line: $reply"
done
status=0
wait "$GAME_PID" || status=$?
[[ $status == 0 ]] || fail "exit status $status"
echo "pipe_conversation: ok"
