#!/usr/bin/env bash
# Soak: the sanitizer build of the game, headless, through seeded random touches on every screen
# and every run level, for SECONDS of real time (default 600). Prints the touches made, the
# crashes, the sanitizer reports and the seeds that failed; exits 1 when anything failed.
# Replay one seed:  bash scripts/soak.sh --seed N (on a fresh store; a failure's folder also keeps
# store-before.db, the store as that session found it, and its script.txt)
# Not part of CI: it runs for as long as it is told.
set -uo pipefail
cd "$(dirname "$0")/.."
root=$PWD

seconds=600
only=""
if [[ ${1:-} == --seed ]]; then only=$2; else seconds=${1:-600}; fi
[[ $seconds =~ ^[0-9]+$ ]] || { echo "usage: soak.sh [SECONDS] | --seed N" >&2; exit 2; }

binary=$root/build-asan/dice-delve
if [[ ! -x $binary || -n ${SOAK_REBUILD:-} ]]; then
  cmake --preset asan >/dev/null && cmake --build --preset asan --target dice-delve >/dev/null ||
    { echo "soak: the sanitizer build failed" >&2; exit 2; }
fi
# The asset forge is native; the sanitizer tree has its own assets when it built them.
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1}

work=$(mktemp -d /tmp/dice-delve-soak-XXXXXX)
# Played from a copy, so a rebuild while the soak runs does not pull the binary from under it.
cp "$binary" "$work/dice-delve" && binary=$work/dice-delve
starts=("" "--start RankScene" "--start OpeningScene" "--start EndingScene" "--start SceneInven"
  "--start Shop" "--start CollectingRoomScene" "--start LoadingLayer")
for level in 1 2 3 4 5 6 7 8 9 10; do
  for area in 1 2 3; do starts+=("--start MapLayer --dungeon $level:$area"); done
done

# One session's script from bash's own generator, seeded, so a seed replays exactly. Writes the
# number of touches to the file named by $2.
script_for() {
  RANDOM=$1
  local steps=$((200 + RANDOM % 300)) touches=0 i x y away=0
  local pauses=(0.03 0.1 0.25 0.6 1.2 3)
  for ((i = 0; i < steps; i++)); do
    x=$((RANDOM % 320)) y=$((RANDOM % 480))
    case $((RANDOM % 40)) in
      0) if ((away)); then echo foreground; else echo background; fi; away=$((1 - away)) ;;
      1 | 2 | 3)
        echo "down $x $y"; echo "frames $((1 + RANDOM % 20))"
        echo "move $((RANDOM % 320)) $((RANDOM % 480))"; echo "up $((RANDOM % 320)) $((RANDOM % 480))"
        touches=$((touches + 1)) ;;
      *) echo "tap $x $y"; touches=$((touches + 1)) ;;
    esac
    echo "wait ${pauses[RANDOM % ${#pauses[@]}]}"
    if ((RANDOM % 25 == 0)); then echo state; fi
  done
  if ((away)); then echo foreground; fi
  echo "$touches" >"$2"
}

sessions=0 touches=0 crashes=0 reports=0 hangs=0 unstarted=0
failed=()
run_seed() {
  local seed=$1 folder=$work/$1 start=${starts[$(($1 % ${#starts[@]}))]}
  mkdir -p "$folder"
  # A store per ten seeds, so progress made by one session is played on by the next.
  local store=$work/store-$((seed / 10)).db
  script_for "$seed" "$folder/touches" >"$folder/script.txt"
  # The store as this session found it, kept with a failure so that it replays exactly.
  for f in "$store" "$store-wal"; do [[ -f $f ]] && cp "$f" "$folder/store-before.db${f#"$store"}"; done
  local status=0
  # shellcheck disable=SC2086
  (cd "$folder" && timeout 120 "$binary" --headless --store "$store" --epoch $((1700000000 + seed)) \
    $start --script script.txt >out 2>err) || status=$?
  sessions=$((sessions + 1))
  touches=$((touches + $(cat "$folder/touches")))
  local bad=""
  if grep -qE "ERROR: (Address|Leak)Sanitizer|runtime error:" "$folder/err"; then
    reports=$((reports + 1)); bad="sanitizer report"
  fi
  if ((status == 124)); then
    hangs=$((hangs + 1)); bad="${bad:+$bad, }hang"
  elif ((status == 126 || status == 127)); then
    unstarted=$((unstarted + 1)); bad="${bad:+$bad, }could not start: $(head -c 200 "$folder/err")"
  elif ((status != 0)); then
    crashes=$((crashes + 1)); bad="${bad:+$bad, }exit status $status"
  fi
  if [[ -n $bad ]]; then
    failed+=("$seed (${start:-title}: $bad; kept in $folder)")
  else
    rm -rf "$folder"
  fi
}

if [[ -n $only ]]; then
  run_seed "$only"
else
  end=$((SECONDS + seconds))
  seed=${SOAK_FIRST_SEED:-1}
  while ((SECONDS < end)); do run_seed "$seed"; seed=$((seed + 1)); done
fi

span="${seconds}s"
if [[ -n $only ]]; then span="seed $only"; fi
echo "soak: $span, $sessions sessions, $touches touches, $crashes crashes, $hangs hangs," \
  "$reports sanitizer reports, $unstarted sessions that could not start"
for f in "${failed[@]}"; do echo "soak: failing seed $f"; done
((${#failed[@]} == 0)) && rm -rf "$work"
((${#failed[@]} == 0))
