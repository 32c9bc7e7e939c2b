#include "characters/inventory_stats.h"

#include "characters/roster.h"
#include "state/info.h"

namespace dd {
namespace {

// The view's own numbers for the four characters other than the viking; attack grows as in
// battle. The mage's MP base and her DEF with 2·T5 in it are what this screen has always shown.
struct ViewRow {
  int hp, mp, atkLow, atkLowPerLevel, atkHigh, def, defPerDefenceTreasure, luk, con, hitRate;
};

constexpr ViewRow kView[kViking] = {
    {200, 100, 15, 0, 15, 4, 0, 20, 2, 0},    // warrior
    {300, 100, 20, 0, 20, 2, 0, 23, 2, 15},   // monk
    {230, 100, 40, 1, 40, 1, 0, 30, 2, 2},    // ninja
    {50, 150, 10, 1, 10, 1, 2, 25, 10, 999},  // mage
};

PlayerStats ViewBase(const Info& info, int character, int defenceTreasures) {
  PlayerStats stats;
  if (character == kViking) return BaseBattleStats(info, kViking);
  if (!IsCharacter(character)) return stats;
  const ViewRow& row = kView[character];
  const int level = info.level[character];
  stats.hp = row.hp + 50 * level;
  stats.mp = row.mp + 10 * level;
  stats.atk = level <= 1 ? row.atkLow + row.atkLowPerLevel * level : row.atkHigh + 3 * level;
  stats.def = row.def + row.defPerDefenceTreasure * defenceTreasures;
  stats.luk = row.luk;
  stats.con = row.con;
  stats.hitRate = row.hitRate;
  stats.hpPubBonus = info.plusHp[character];
  stats.lukPubBonus = info.plusLuk[character];
  return stats;
}

}  // namespace

PlayerStats BuildInventoryStats(const Info& info, KeyValueStore& store) {
  const int character = info.selectedChar;
  const auto treasure = [&info](int number) { return info.treasureCount[number - 1]; };
  PlayerStats stats = ViewBase(info, character, treasure(5));
  stats.hpTreasureBonus = 10 * treasure(1);
  stats.mpTreasureBonus = 3 * treasure(2);
  stats.defTreasureBonus = 2 * treasure(5);
  stats.atkTreasureBonus = 2 * treasure(7);
  stats.lukTreasureBonus = 2 * treasure(8);
  stats.hpRubyBonus = 100 * treasure(9);
  // The view leaves out the healing that treasure 3 gives in battle.
  stats.heal = 50 * treasure(10);
  AddWornEquipment(stats, store, character);
  stats.totalCon = TotalCon(stats.con, info);
  return stats;
}

}  // namespace dd
