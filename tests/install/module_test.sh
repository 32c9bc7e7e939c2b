#!/usr/bin/env bash
# module_test.sh BINARY
# A headless run loads SDL only for a screenshot. With the SDL module missing, broken or foreign,
# headless play goes on, and what needs the module (a screenshot, the window, the autopilot's
# chart) says why and stops cleanly.
set -euo pipefail
binary=$1

work=$(mktemp -d /tmp/dice-delve-module.XXXXXX)
trap 'rm -rf "$work"' EXIT
fail() { echo "module test: $*" >&2; exit 1; }
# A copy, not a link: the game looks for its module beside its own file.
cp "$binary" "$work/dice-delve"
printf 'state\nshot %s/shot.png\nstate\n' "$work" > "$work/shot.txt"

# With the module in place, a run that takes no screenshot loads none of SDL's or cairo's
# libraries (nor the module), and one that takes a screenshot loads them.
printf 'wait 1\nstate\n' > "$work/no_shot.txt"
for script in no_shot shot; do
  LD_DEBUG=files "$binary" --headless --store "$work/store.db" --epoch 1 \
    --script "$work/$script.txt" > /dev/null 2> "$work/loaded"
  loaded=$(grep -Eo 'file=[^ ]*(libSDL2|libcairo|dice-delve-sdl)[^ ]*' "$work/loaded" | sort -u || true)
  if [ "$script" = no_shot ] && [ -n "$loaded" ]; then fail "a run without shots loaded $loaded"; fi
  if [ "$script" = shot ] && [ -z "$loaded" ]; then fail "a shot loaded no SDL library"; fi
  rm -f "$work"/store.db*
done

# case: what stands where the module goes | the reason the game must give
cases=(
  "none|dice-delve-sdl.so is not installed"
  "garbage|cannot load the SDL module $work/dice-delve-sdl.so"
  "foreign|the SDL module $work/dice-delve-sdl.so is not the game's"
)
for case in "${cases[@]}"; do
  IFS='|' read -r module reason <<<"$case"
  rm -f "$work/dice-delve-sdl.so" "$work"/store.db*
  case $module in
    garbage) echo "not a library" > "$work/dice-delve-sdl.so" ;;
    # A real library, but not ours: the game's own SQLite.
    foreign) cp "$(ldd "$binary" | awk '/libsqlite3/ { print $3 }')" "$work/dice-delve-sdl.so" ;;
  esac

  status=0
  "$work/dice-delve" --headless --store "$work/store.db" --epoch 1 --script "$work/shot.txt" \
    > "$work/out" 2> "$work/err" || status=$?
  [ "$status" -eq 2 ] || fail "$module: a shot without the module exited $status: $(cat "$work/err")"
  grep -q '"scene":"LoadingLayer"' "$work/out" || fail "$module: no state before the shot"
  [ "$(wc -l < "$work/out")" -eq 1 ] || fail "$module: the run went on after the failed shot"
  grep -q "^script:2: " "$work/err" && grep -qF "$reason" "$work/err" || fail "$module: the shot says $(cat "$work/err")"

  status=0
  SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy timeout 20 "$work/dice-delve" \
    --store "$work/store.db" > "$work/out" 2> "$work/err" || status=$?
  [ "$status" -eq 1 ] || fail "$module: the window without the module exited $status"
  grep -qF "dice-delve: cannot open the window: " "$work/err" && grep -qF "$reason" "$work/err" ||
    fail "$module: the window says $(cat "$work/err")"

  status=0
  "$work/dice-delve" --headless --store "$work/store.db" --epoch 1 --autoplay --runs 1 \
    --chart "$work/chart.png" > "$work/out" 2> "$work/err" || status=$?
  [ "$status" -eq 1 ] || fail "$module: a chart without the module exited $status"
  grep -qF "$reason" "$work/err" || fail "$module: the chart says $(cat "$work/err")"
done
echo "module test: all good"
