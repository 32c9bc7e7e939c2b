#!/usr/bin/env bash
# Hundreds of touches at random points, with random pauses and a picture now and then, on every
# screen the game can start on, in a small and a large window: whatever they hit, the game must
# neither crash nor hang, and must print nothing but JSON.
# The points come from a fixed-seed generator of our own, so a failure replays exactly.
set -euo pipefail
binary=$(realpath "$1")
work=$2
rm -rf "$work" && mkdir -p "$work"
fail() { echo "random_taps: $*" >&2; exit 1; }

seed=1
next() {
  seed=$(((seed * 1103515245 + 12345) % 2147483648))
  draw=$(((seed >> 16) % $1))
}

# One script of `count` steps: mostly taps, some long presses that wander, some trips to the
# background, and a state line now and then.
taps() {
  local count=$1 waits=(0.02 0.1 0.3 0.7 1.5) away=0 i x y
  for ((i = 0; i < count; i++)); do
    next 320; x=$draw
    next 480; y=$draw
    next 100
    if ((draw < 8)); then
      if ((away)); then echo foreground; else echo background; fi
      away=$((1 - away))
    elif ((draw < 20)); then
      echo "down $x $y"
      next 30; echo "frames $((draw + 1))"
      next 320; x=$draw; next 480; y=$draw
      echo "move $x $y"
      echo "up $x $y"
    else
      echo "tap $x $y"
    fi
    next 5; echo "wait ${waits[$draw]}"
    if ((i % 50 == 0)); then echo state; fi
    if ((i % 100 == 99)); then echo "shot shot.png"; fi
  done
  if ((away)); then echo foreground; fi
  echo state
}

starts=(
  ""
  "--start RankScene"
  "--start OpeningScene"
  "--start EndingScene"
  "--start MapLayer --dungeon 1:1"
  "--start MapLayer --dungeon 3:2"
  "--start MapLayer --dungeon 6:1"
  "--start MapLayer --dungeon 10:3"
  "--start SceneInven"
  "--start Shop"
  "--start CollectingRoomScene"
)
for ((n = 0; n < ${#starts[@]}; n++)); do
  seed=$((n + 1))
  folder=$work/$n
  mkdir -p "$folder"
  taps 300 >"$folder/script.txt"
  status=0
  # shellcheck disable=SC2086
  window=480x720
  if ((n % 2)); then window=720x1080; fi
  (cd "$folder" && timeout 30 "$binary" --headless --store settings.db --window $window \
    --epoch $((1700000000 + n)) ${starts[$n]} --script script.txt >out 2>err) || status=$?
  [[ $status == 0 ]] ||
    fail "'${starts[$n]:-title}': exit status $status; script in $folder: $(tail -c 400 "$folder/err")"
  if grep -qv '^{.*}$' "$folder/out"; then fail "'${starts[$n]:-title}': not only JSON on stdout"; fi
  [[ $(wc -l <"$folder/out") -ge 7 ]] || fail "'${starts[$n]:-title}': state lines missing"
done
echo "random_taps: ok"
