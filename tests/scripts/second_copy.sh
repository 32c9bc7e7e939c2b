#!/usr/bin/env bash
# While one copy of the game holds a store, a second copy on the same store is turned away with
# a message and exit status 1, and the first goes on unharmed.
set -euo pipefail
binary=$1
work=$2
rm -rf "$work" && mkdir -p "$work"
fail() { echo "second_copy: $*" >&2; exit 1; }

coproc FIRST { "$binary" --headless --store "$work/settings.db" --script - 2>/dev/null; }
# Bash forgets a coprocess's pid and pipes once it ends; keep our own.
pid=$FIRST_PID
exec {to_game}>&"${FIRST[1]}" {from_game}<&"${FIRST[0]}"
echo state >&"$to_game"
IFS= read -r -t 20 reply <&"$from_game" || fail "the first copy did not start"

status=0
echo state | "$binary" --headless --store "$work/settings.db" >"$work/out" 2>"$work/err" || status=$?
[[ $status == 1 ]] || fail "second copy: exit status $status, expected 1"
[[ ! -s $work/out ]] || fail "second copy printed on stdout: $(cat "$work/out")"
grep -q '^dice-delve: ' "$work/err" || fail "second copy gave no message: $(cat "$work/err")"

echo state >&"$to_game"
IFS= read -r -t 20 reply <&"$from_game" || fail "the first copy stopped answering"
echo quit >&"$to_game"
wait "$pid" || fail "the first copy failed"
echo "second_copy: ok"
