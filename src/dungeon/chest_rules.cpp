/*
 * Draws what a chest on the track holds and books it. OpenLandingChest turns one random draw into
 * a value, the band table turns that value into loot, and the loot goes into the run, its gold
 * also into the player's record and the store. TreasuresOfRun later copies the run's finds out for
 * saving.
 */
#include "dungeon/chest_rules.h"

#include <iterator>

#include "platform/key_value_store.h"
#include "platform/random.h"
#include "platform/text_format.h"
#include "state/data_keys.h"
#include "state/saturating.h"

namespace dd {

namespace {

struct ChestBand {
  // Inclusive, and the first band that fits wins, so the table must stay in rising order: 6000 is
  // in the first band, 6001 in the second.
  int upperEnd;
  LandingChestLoot loot;
};

// Each band is about half as likely as the one before; the last gives the rarest treasure.
constexpr ChestBand kChestBands[] = {
    {6000, {1, {1, 0}, 1, 500, 100}},        {8000, {2, {2, 0}, 2, 600, 200}},
    {9000, {3, {3, 0}, 3, 700, 300}},        {9500, {4, {4, 0}, 4, 800, 400}},
    {9750, {5, {5, 0}, 5, 900, 500}},        {9875, {6, {6, 0}, 6, 1000, 600}},
    {9939, {7, {7, 0}, 7, 1100, 700}},       {9971, {8, {8, 9}, 9, 1300, 900}},
    {9988, {10, {10, 0}, 10, 1400, 1000}},   {9996, {11, {11, 0}, 11, 1500, 1200}},
    {9998, {12, {12, 0}, 12, 20000, 10000}},
};

}  // namespace

// A remainder of 100 gives 100 * 100 + 500 = 10500, and 10500 % 9999 = 501.
int DrawChestValue(Rng& rng) {
  return static_cast<int>(((rng.Next() % 10001) * 100 + 500) % 9999);
}

LandingChestLoot LandingChestFor(int value) {
  for (const ChestBand& band : kChestBands) {
    if (value <= band.upperEnd) return band.loot;
  }
  // The draw never leaves 0..9998; anything above reads as the top band.
  return kChestBands[std::size(kChestBands) - 1].loot;
}

LandingChestLoot OpenLandingChest(Rng& rng, RunState& run, Info& info, KeyValueStore* store) {
  run.chestPoints = 0;
  const LandingChestLoot loot = LandingChestFor(DrawChestValue(rng));
  for (int treasure : loot.treasures) {
    // Skips the 0 of an unused place, which would otherwise index the arrays at -1.
    if (treasure < 1 || treasure > kTreasureCount) continue;
    run.runTreasureFound[treasure - 1] = true;
    run.runTreasureCount[treasure - 1] += 1;
  }
  run.chestPoints = loot.points;
  run.moneyGained += loot.gold;
  run.runMoney = SaturatingAdd(run.runMoney, loot.gold);
  info.money = SaturatingAdd(info.money, loot.gold);
  // Writes the new total, not the chest's gold; without a store the gold is kept in memory only.
  if (store) store->SetInt(keys::Money(), info.money);
  return loot;
}

RunTreasures TreasuresOfRun(const RunState& run) {
  RunTreasures treasures;
  for (int i = 0; i < kTreasureCount; ++i) {
    treasures.found[i] = run.runTreasureFound[i];
    treasures.count[i] = run.runTreasureCount[i];
  }
  return treasures;
}

std::string ChestGoldText(int gold) {
  return FormatText("MONEY: %d ", gold);
}

std::string ChestScoreText(int points) {
  return FormatText("SCORE: %d ", points);
}

const char* const kChestExitQuestion =
    "Do you want to exit the dungeon? If you die, you will lose this treasure. ";

}  // namespace dd
