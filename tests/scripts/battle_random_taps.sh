#!/usr/bin/env bash
# Taps from a fixed-seed generator, most of them on the battle's buttons, the hero and its skill
# menu, the rest anywhere: the game must take every one, answer each state, never crash or hang,
# and meet at least one battle on the way.
set -euo pipefail
binary=$1
work=$2
level=$3
seed=$4
taps=${5:-400}
rm -rf "$work" && mkdir -p "$work"

spots=("222 58" "70 58" "74 270" "255 425" "133 328" "133 283" "133 237" "160 300")
state=$seed
next() { state=$(((state * 1103515245 + 12345) % 2147483648)); draw=$((state / 65536)); }
{
  echo "wait 1"
  for ((i = 0; i < taps; i++)); do
    next
    if ((draw % 10 < 6)); then
      next
      read -r x y <<<"${spots[draw % ${#spots[@]}]}"
      next
      x=$((x + draw % 21 - 10))
      next
      y=$((y + draw % 11 - 5))
    else
      next
      x=$((draw % 320))
      next
      y=$((draw % 480))
    fi
    echo "tap $x $y"
    next
    case $((draw % 8)) in
      0) echo "wait 0.3" ;;
      1) echo "wait 1.5" ;;
      2) echo "wait 3" ;;
    esac
    echo state
  done
} >"$work/script.txt"

fail() { echo "battle_random_taps: $*" >&2; tail -c 2000 "$work/stderr" >&2; exit 1; }
"$binary" --headless --store "$work/settings.db" --epoch 1700000000 --script - \
  --start MapLayer --dungeon "$level:1" <"$work/script.txt" >"$work/stdout" 2>"$work/stderr" ||
  fail "exit status $?"
lines=$(wc -l <"$work/stdout")
((lines == taps)) || fail "$lines state lines for $taps taps"
grep -vq '^{.*}$' "$work/stdout" && fail "a line that is not JSON"
grep -q '"inBattle":true' "$work/stdout" || fail "no battle met"
exit 0
