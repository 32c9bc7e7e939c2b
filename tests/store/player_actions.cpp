/*
 * Builds the table of named actions that tests run on a store. An entry pairs PlayedGame, which
 * fills a store with a game to act on, with a function that calls the game's own code for the
 * action, returns whether it was saved and hands over the message for the player. The functions
 * share no state beyond the store, so an action can run on a store reopened since it was prepared.
 */
#include "store/player_actions.h"

#include <memory>

#include "app/start_up.h"
#include "dungeon/run_end_save.h"
#include "inventory/bag_actions.h"
#include "items/item_storage.h"
#include "platform/key_value_store.h"
#include "shop/party_rules.h"
#include "shop/shop_goods.h"
#include "state/data_keys.h"
#include "state/equipment_keys.h"
#include "state/equipment_record.h"
#include "state/info.h"
#include "state/record_loader.h"

namespace dd::testing {
namespace {

constexpr int kCharacter = 0;

// Slot 0 stands for an item not yet stored: the chest actions pass it, while the bag's helmet has
// slot 4.
EquipmentRecord Helmet(int slot) {
  EquipmentRecord item;
  item.slot = slot;
  item.type = 0;
  item.state = 2;
  item.itemName02 = "Iron";
  item.itemName03 = "Armet";
  item.itemOption00 = "DEF: +5";
  item.def = 5;
  item.intensification = item.intensificationMax = 4;
  return item;
}

// A played game with gold, a level to buy, a helmet in the first bag position and one worn.
void PlayedGame(KeyValueStore& store) {
  Info info;
  InitialiseRecord(info, store);
  store.SetInt(keys::Money(), 20000);
  store.SetInt(keys::CharacterLv(kCharacter), 3);
  WriteBagRecord(store, 0, Helmet(4));
  // Keyed by the record's slot, 4, and not by its bag position, 0; the two fours must stay the
  // same.
  store.SetBool(BagFlagKey(4), true);
  store.Flush();
}

Info Loaded(KeyValueStore& store) {
  Info info;
  LoadRecord(info, store);
  return info;
}

// The bag as the inventory screen reads it: the first record only.
struct Bag {
  explicit Bag(KeyValueStore& store) : helmet(ReadBagRecord(store, 0)) {}
  EquipmentRecord helmet;
  // Points into this Bag, which must outlive the records; what is changed through them lands in
  // helmet.
  ItemRecords Records() { return {&helmet}; }
};

bool Purchase(KeyValueStore& store, std::string* notice) {
  Info info = Loaded(store);
  // The dd:: is needed because the function's own name hides the type.
  const dd::Purchase bought = BuyGood(kCellHpPotion, 4, info, store);
  *notice = bought.message;
  return bought.kind == PurchaseKind::kBought;
}

bool LevelUp(KeyValueStore& store, std::string* notice) {
  Info info = Loaded(store);
  const dd::LevelUp up = LevelUpActive(info, store);
  *notice = up.message;
  return up.kind == LevelUpKind::kLevelled;
}

bool EquipHelmet(KeyValueStore& store, std::string* notice) {
  Bag bag(store);
  // The notice is taken from the store after the call, since it is the call that may leave one
  // there.
  const bool saved = Equip(store, bag.Records(), kCharacter, 0).saved;
  *notice = store.TakeFailureNotice();
  return saved;
}

bool SellHelmet(KeyValueStore& store, std::string* notice) {
  Info info = Loaded(store);
  Bag bag(store);
  const bool saved = Sell(store, bag.Records(), kCharacter, 0, info.money).saved;
  *notice = store.TakeFailureNotice();
  return saved;
}

bool EndRun(KeyValueStore& store, std::string* notice) {
  Info info = Loaded(store);
  RunEndRecord run;
  run.bossKilled = true;
  run.totalScore = 4321;
  run.runMoney = info.money + 900;
  for (int t = 0; t < kTreasureCount; ++t) {
    run.treasures.found[t] = t % 3 == 0;
    run.treasures.count[t] = t % 3 == 0 ? 1 : 0;
  }
  const bool saved = SaveRunEnd(store, info, run);
  *notice = store.TakeFailureNotice();
  return saved;
}

// The equipment of the boss chest: its flag and its record.
bool StoreChestItem(KeyValueStore& store, std::string* notice) {
  EquipmentRecord item = Helmet(0);
  const bool stored = StoreNewItem(store, item) != 0;
  *notice = store.TakeFailureNotice();
  return stored;
}

// Everything a boss kill keeps: the area's clear flag, the run's treasures, the best score, the
// purse and the chest's item.
bool WinAgainstTheBoss(KeyValueStore& store, std::string* notice) {
  Info info = Loaded(store);
  BossChest chest;
  chest.item = Helmet(0);
  RunEndRecord run;
  run.bossKilled = true;
  run.level = 2;
  run.area = 1;
  // The run points at the local chest, which has to live until the slot is read below.
  run.chest = &chest;
  run.totalScore = 5555;
  run.runMoney = info.money + 1200;
  run.treasures.found[4] = true;
  run.treasures.count[4] = 2;
  const bool saved = SaveRunEnd(store, info, run);
  *notice = store.TakeFailureNotice();
  // The chest's item began with slot 0, so a slot still 0 shows it was not stored, even if the
  // save reports success.
  return saved && chest.item->slot != 0;
}

}  // namespace

const std::vector<PlayerAction>& PlayerActions() {
  // Built once and kept until the process ends, so references handed out by PlayerActionNamed stay
  // valid.
  static const std::vector<PlayerAction> actions = {
      {"purchase", PlayedGame, Purchase},
      {"level_up", PlayedGame, LevelUp},
      {"equip", PlayedGame, EquipHelmet},
      {"sale", PlayedGame, SellHelmet},
      {"run_end", PlayedGame, EndRun},
      {"boss_chest", PlayedGame, StoreChestItem},
      {"boss_win", PlayedGame, WinAgainstTheBoss},
  };
  return actions;
}

const PlayerAction& PlayerActionNamed(const std::string& name) {
  for (const PlayerAction& action : PlayerActions()) {
    if (name == action.name) return action;
  }
  // An unknown name is a mistake in the test, and there is no entry to return a reference to.
  std::abort();
}

const std::vector<std::string>& GameKeys() {
  static const std::vector<std::string> keys = PlayedSaveKeys();
  return keys;
}

}  // namespace dd::testing
