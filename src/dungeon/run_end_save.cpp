/*
 * Writes what a run leaves behind to the store and the in-memory record. SaveRunEnd wraps every
 * step in one SavedAction, and the treasure functions open their own transaction inside it, so
 * they also work when called alone.
 */
#include "dungeon/run_end_save.h"

#include <algorithm>

#include "hub/dungeon_progress.h"
#include "items/item_storage.h"
#include "platform/key_value_store.h"
#include "state/data_keys.h"
#include "state/saved_action.h"
#include "state/stored_ranges.h"

namespace dd {

namespace {

void AddTreasure(KeyValueStore& store, int treasure, int added) {
  store.SetBool(keys::TreasureOk(treasure), true);
  const std::string countKey = keys::TreasureCnt(treasure);
  // A stored count outside its range (an edited store) is brought back within it first.
  const long sum =
      static_cast<long>(ReadInRange(store, DataKey::kTreasureCnt, treasure)) + std::max(added, 0);
  // The sum is cut, not refused: with a maximum of 10, a stored 8 plus 5 becomes 10.
  store.SetInt(countKey, static_cast<int>(std::min<long>(sum, TreasureMaxCount(treasure))));
}

}  // namespace

int TreasureMaxCount(int treasure) {
  if (treasure < 1 || treasure > kTreasureCount) return 0;
  return RangeOf(DataKey::kTreasureCnt, treasure).high;
}

void SaveRunTreasures(KeyValueStore& store, const RunTreasures& treasures) {
  StoreTransaction saving(store);
  for (int k = 1; k <= kTreasureCount; ++k) {
    // Treasures are numbered from 1 and the arrays from 0.
    if (treasures.found[k - 1]) AddTreasure(store, k, treasures.count[k - 1]);
  }
  saving.Commit();
}

void SaveOneTreasure(KeyValueStore& store, int treasure) {
  if (treasure < 1 || treasure > kTreasureCount) return;
  StoreTransaction saving(store);
  AddTreasure(store, treasure, 1);
  saving.Commit();
}

bool SaveRunEnd(KeyValueStore& store, Info& info, const RunEndRecord& run) {
  SavedAction saving(info, store);
  if (run.bossKilled) {
    MarkAreaCleared(store, run.level, run.area);
    SaveRunTreasures(store, run.treasures);
  }
  if (store.GetInt(keys::BestScore()) < run.totalScore) {
    store.SetInt(keys::BestScore(), run.totalScore);
    info.bestScore = run.totalScore;
  }
  // The purse replaces the stored gold instead of being added to it, so runMoney must already
  // include what the run started with.
  store.SetInt(keys::Money(), run.runMoney);
  info.money = run.runMoney;
  if (run.chest) {
    if (run.chest->treasure) SaveOneTreasure(store, run.chest->treasure);
    if (run.chest->item) StoreNewItem(store, *run.chest->item);
  }
  const bool saved = saving.Commit();
  // A slot given by StoreNewItem means nothing when the commit fails, so it is cleared before the
  // caller can use it.
  if (!saved && run.chest && run.chest->item) run.chest->item->slot = 0;
  store.Flush();
  return saved;
}

}  // namespace dd
