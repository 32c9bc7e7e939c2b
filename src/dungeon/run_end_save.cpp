#include "dungeon/run_end_save.h"

#include <algorithm>
#include <cstdio>

#include "platform/key_value_store.h"

namespace dd {

namespace {

std::string TreasureKey(int treasure, const char* suffix) {
  char key[32];
  std::snprintf(key, sizeof key, "data_treasure%02d_%s", treasure, suffix);
  return key;
}

void AddTreasure(KeyValueStore& store, int treasure, int added) {
  store.SetBool(TreasureFoundKey(treasure), true);
  const std::string countKey = TreasureCountKey(treasure);
  // A stored count that is already above the cap (an edited store) is brought back within it.
  const long sum = static_cast<long>(store.GetInt(countKey)) + std::max(added, 0);
  store.SetInt(countKey, static_cast<int>(std::min<long>(sum, TreasureMaxCount(treasure))));
}

}  // namespace

std::string TreasureFoundKey(int treasure) {
  return TreasureKey(treasure, "Ok");
}

std::string TreasureCountKey(int treasure) {
  return TreasureKey(treasure, "Cnt");
}

int TreasureMaxCount(int treasure) {
  if (treasure < 1 || treasure > kTreasureCount) return 0;
  if (treasure <= 2) return 100;
  if (treasure == 3) return 50;
  if (treasure <= 9) return 10;
  return 1;
}

void SaveRunTreasures(KeyValueStore& store, const RunTreasures& treasures) {
  for (int k = 1; k <= kTreasureCount; ++k) {
    if (treasures.found[k - 1]) AddTreasure(store, k, treasures.count[k - 1]);
  }
}

void SaveOneTreasure(KeyValueStore& store, int treasure) {
  if (treasure >= 1 && treasure <= kTreasureCount) AddTreasure(store, treasure, 1);
}

void SaveRunEnd(KeyValueStore& store, Info& info, const RunEndRecord& run) {
  if (run.bossKilled) SaveRunTreasures(store, run.treasures);
  if (store.GetInt("data_BestScore") < run.totalScore) {
    store.SetInt("data_BestScore", run.totalScore);
    info.bestScore = run.totalScore;
  }
  store.SetInt("data_Money", run.runMoney);
  info.money = run.runMoney;
  store.Flush();
}

}  // namespace dd
