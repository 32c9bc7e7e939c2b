/*
 * Spends the potions and bombs in the bag. UseBagItem runs the use through RunSavedAction, UseItem
 * picks the action, and Drink or ThrowBomb lowers the count in the record and writes its key. When
 * the save fails, the handler puts the hero's pools back and reports kNotSaved.
 */
#include "dungeon/consumable_rules.h"

#include <algorithm>

#include "platform/key_value_store.h"
#include "state/data_keys.h"
#include "state/info.h"
#include "state/saved_action.h"

namespace dd {

namespace {

// count and value are references, so Drink changes the record and the pools although it takes the
// struct by value.
struct Potion {
  int& count;
  int& value;
  int maximum;
  std::string key;
  const char* fullNotice;
};

ItemUseResult Drink(Potion potion, KeyValueStore* store) {
  ItemUseResult result;
  if (potion.count <= 0) return result;
  // Checked before the count goes down, so a refused potion isn't spent.
  if (potion.value == potion.maximum) {
    result.outcome = ItemUseOutcome::kAlreadyFull;
    result.notice = potion.fullNotice;
    return result;
  }
  result.outcome = ItemUseOutcome::kDrunk;
  result.sound = "se_potion.wav";
  potion.count -= 1;
  potion.value = PotionRefill(potion.value, potion.maximum);
  if (store) store->SetInt(potion.key, potion.count);
  return result;
}

ItemUseResult ThrowBomb(bool inBattle, Info& info, KeyValueStore* store) {
  ItemUseResult result;
  // Comes before the battle check, so an empty bag gives no notice outside battle either.
  if (info.bombs <= 0) return result;
  if (!inBattle) {
    result.outcome = ItemUseOutcome::kBattleOnly;
    result.notice = "You can use the bomb in battle only.";
    return result;
  }
  result.outcome = ItemUseOutcome::kBombThrown;
  result.sound = "se_player_attack1.wav";
  info.bombs -= 1;
  if (store) store->SetInt(keys::BombCnt(), info.bombs);
  return result;
}

}  // namespace

// With a maximum of 255 a potion adds 76.5: 100 becomes 176, and 200 stops at 255.
int PotionRefill(int value, int maximum) {
  // Cut before the whole part is taken, so that no pool read from an edited store overflows.
  return static_cast<int>(std::min<double>(value + maximum * 0.3, maximum));
}

namespace {

ItemUseResult UseItem(int item, HeroPools& pools, bool inBattle, Info& info, KeyValueStore* store) {
  ItemUseResult result;
  switch (item) {
    case kHpPotionItem:
      result =
          Drink({info.hpPotions, pools.hp, pools.maxHp, keys::HpPotionCnt(), "HP is Max"}, store);
      break;
    case kMpPotionItem:
      result =
          Drink({info.mpPotions, pools.mp, pools.maxMp, keys::MpPotionCnt(), "MP is Max"}, store);
      break;
    case kBombItem:
      result = ThrowBomb(inBattle, info, store);
      break;
    default:
      break;
  }
  return result;
}

}  // namespace

ItemUseResult UseBagItem(int item, HeroPools& pools, bool inBattle, Info& info,
                         KeyValueStore* store) {
  if (!store) return UseItem(item, pools, inBattle, info, store);
  // The pools are not part of the Info handed to RunSavedAction, so this copy is what the failure
  // handler restores.
  const HeroPools before = pools;
  ItemUseResult result = RunSavedAction(
      info, *store, [&] { return UseItem(item, pools, inBattle, info, store); },
      [&](const char* text, const ItemUseResult&) {
        pools = before;
        return ItemUseResult{ItemUseOutcome::kNotSaved, "", text};
      });
  store->Flush();
  return result;
}

}  // namespace dd
