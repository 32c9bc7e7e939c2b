#!/usr/bin/env bash
# A shop purchase through the real binary: with 500 gold an HP potion is bought once (a second
# Buy while the bought notice is up does nothing), and the store holds the new gold and count
# when the game has ended. With no gold left a further Buy changes nothing.
set -euo pipefail
binary=$1
work=$2
rm -rf "$work" && mkdir -p "$work"
db=$work/settings.db
fail() { echo "shop_purchase: $*" >&2; exit 1; }
value() { sqlite3 "$db" "SELECT value FROM settings WHERE key = '$1'"; }

echo state | "$binary" --headless --store "$db" --epoch 1000 --start RankScene --script - >/dev/null
sqlite3 "$db" "UPDATE settings SET value = 500 WHERE key = 'data_Money'"

# Cell 1 (the HP potion), then Buy twice; the second lands while the notice is open.
buy='wait 0.5
tap 54 227
wait 0.3
tap 195 140
wait 0.3
events
tap 195 140
wait 0.3
events'
out=$(echo "$buy" | "$binary" --headless --store "$db" --epoch 1000 --start Shop --script -)
[[ $(echo "$out" | grep -o 'se_money.wav' | wc -l) == 1 ]] || fail "one purchase expected: $out"
[[ $(echo "$out" | sed -n 2p) == '{"calls":["effect se_push_btn.wav"]}' ]] ||
  fail "the Buy under the notice did more than click: $out"
[[ $(value data_Money) == 0 ]] || fail "gold $(value data_Money), expected 0"
[[ $(value data_HP_Potion_Cnt) == 1 ]] || fail "potions $(value data_HP_Potion_Cnt), expected 1"

out=$(echo "$buy" | "$binary" --headless --store "$db" --epoch 1000 --start Shop --script -)
[[ $out != *se_money.wav* ]] || fail "bought without gold: $out"
[[ $(value data_Money) == 0 && $(value data_HP_Potion_Cnt) == 1 ]] ||
  fail "a refused purchase changed the store: gold $(value data_Money), potions $(value data_HP_Potion_Cnt)"
echo "shop_purchase: ok"
