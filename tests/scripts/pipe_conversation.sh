#!/usr/bin/env bash
# A driver talks to the game through a pipe: each answer must arrive before the next command is
# sent, so nothing may wait for the end of the input or sit in a buffer.
set -euo pipefail
binary=$1
work=$2
rm -rf "$work" && mkdir -p "$work"

coproc GAME { "$binary" --headless --store "$work/settings.db" --epoch 1700000000 --script - 2>"$work/stderr"; }
# Bash forgets a coprocess's pid and pipes once it ends; keep our own.
pid=$GAME_PID
exec {to_game}>&"${GAME[1]}" {from_game}<&"${GAME[0]}"
fail() { echo "pipe_conversation: $*" >&2; cat "$work/stderr" >&2; exit 1; }
ask() {
  echo "$1" >&"$to_game"
  IFS= read -r -t 20 reply <&"$from_game" || fail "no answer to '$1'"
}

ask state
[[ $reply == '{"time":1700000000,"frame":0,"scene":"LoadingLayer","transition":false,"speed":1}' ]] ||
  fail "first state: $reply"
ask "frames 90"$'\n'"state"
[[ $reply == '{"time":1700000001,"frame":90,"scene":'* ]] || fail "second state: $reply"
ask events
[[ $reply == '{"calls":['*']}' ]] || fail "events: $reply"
echo quit >&"$to_game"
# Nothing but JSON lines on stdout, up to the end.
while IFS= read -r -t 20 reply <&"$from_game"; do
  [[ $reply == '{'*'}' ]] || fail "not a JSON line: $reply"
done
status=0
wait "$pid" || status=$?
[[ $status == 0 ]] || fail "exit status $status"
echo "pipe_conversation: ok"
