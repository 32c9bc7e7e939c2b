#!/usr/bin/env bash
# Armour put on in the inventory is worn in the next run: its attack option and its defence are
# added to the hero's stats there, and the store holds it as worn, no longer in the bag.
set -euo pipefail
binary=$1
work=$2
rm -rf "$work" && mkdir -p "$work"
db=$work/settings.db
fail() { echo "equip_next_run: $*" >&2; exit 1; }
value() { sqlite3 "$db" "SELECT value FROM settings WHERE key = '$1'"; }
stat() { echo "$2" | grep -o "\"$1\":[0-9-]*" | cut -d: -f2; }
run_state() { echo state | "$binary" --headless --store "$db" --epoch 1000 --start MapLayer --script -; }

echo state | "$binary" --headless --store "$db" --epoch 1000 --start RankScene --script - >/dev/null
before=$(run_state)
sqlite3 "$db" "INSERT OR REPLACE INTO settings VALUES
  ('slot04', 1), ('item000_slot', 4), ('item000_type', 1), ('item000_type02', 2),
  ('item000_initName', 0), ('item000_state', 1), ('item000_itemName01', 'Sharp'),
  ('item000_itemName02', 'Iron'), ('item000_itemName03', 'Armor'),
  ('item000_itemOption00', 'DEF +20'), ('item000_itemOption01', 'ATK +7'), ('item000_atk', 7),
  ('item000_def', 20), ('item000_move', 1), ('item000_intensification', 3),
  ('item000_intensification_max', 3)"

# The item in the bag's first position, its Equip button, then back to the hub.
printf 'wait 0.5\ntap 48 87\nwait 0.3\ntap 126 205\nwait 0.3\ntap 20 463\nwait 0.5\nstate\n' |
  "$binary" --headless --store "$db" --epoch 1000 --start SceneInven --script - >"$work/inven"
grep -q '"scene":"RankScene"' "$work/inven" || fail "the back button did not reach the hub"
[[ $(value item001_slot_player00) == 101 ]] || fail "the armour is not worn"
[[ $(value item000_slot) == 0 && $(value slot04) == 0 ]] || fail "the armour is still in the bag"

after=$(run_state)
[[ $(stat atk "$after") == $(($(stat atk "$before") + 7)) ]] ||
  fail "attack $(stat atk "$after"), expected $(stat atk "$before") + 7"
[[ $(stat def "$after") == $(($(stat def "$before") + 20)) ]] ||
  fail "defence $(stat def "$after"), expected $(stat def "$before") + 20"
echo "equip_next_run: ok"
