#include "characters/player_stats.h"

#include <algorithm>

#include "characters/roster.h"
#include "platform/key_value_store.h"
#include "state/equipment_keys.h"
#include "state/info.h"
#include "state/saturating.h"
#include "state/stored_ranges.h"

namespace dd {
namespace {

// Attack grows by atkLowPerLevel·L up to level 1 and by atkHighPerLevel·L after it.
struct BaseRow {
  int hp, mp, mpPerLevel, atkLow, atkLowPerLevel, atkHigh, atkHighPerLevel, def, luk, con, hitRate;
};

// Indexed by character number, so the rows must keep the order of the character constants.
constexpr BaseRow kBase[kCharacterCount] = {
    {200, 100, 10, 15, 0, 15, 3, 4, 20, 2, 2},   // warrior
    {300, 100, 10, 20, 0, 20, 3, 2, 23, 2, 15},  // monk
    {230, 100, 10, 40, 1, 40, 3, 1, 30, 2, 10},  // ninja
    {50, 800, 10, 10, 1, 10, 3, 1, 25, 10, 17},  // mage
    {1000, 10, 0, 40, 1, 40, 4, 1, 1, 0, 20},    // viking: 4·(L + 10) above level 1
};

// Applies to base, pub and treasure luck together: a ninja with 20 from the pub and eight of
// treasure 8 would reach 30 + 20 + 16 = 66 and gets 60.
constexpr int kLukCap = 60;

// Treasures are numbered from 1, the array from 0.
int Treasure(const Info& info, int number) {
  return info.treasureCount[number - 1];
}

// The worn keys that add to a stat, in the order they are read.
struct WornBonus {
  ItemField field;
  int PlayerStats::*stat;
};

// kHp and kOriHp both add to hp, and kMove adds to con, which is why TotalCon has to wait for this
// step.
constexpr WornBonus kWornBonuses[] = {
    {ItemField::kAtk, &PlayerStats::atk},         {ItemField::kHeal, &PlayerStats::heal},
    {ItemField::kPoison, &PlayerStats::poison},   {ItemField::kFainting, &PlayerStats::fainting},
    {ItemField::kHitrate, &PlayerStats::hitRate}, {ItemField::kHp, &PlayerStats::hp},
    {ItemField::kLuk, &PlayerStats::luk},         {ItemField::kMoney, &PlayerStats::money},
    {ItemField::kScore, &PlayerStats::score},     {ItemField::kDef, &PlayerStats::def},
    {ItemField::kOriHp, &PlayerStats::hp},        {ItemField::kMove, &PlayerStats::con},
};

}  // namespace

// 0 and 1 are taken as roles, so the first two characters can't be asked for by their own numbers.
int CharacterFor(const Info& info, int which) {
  if (which == 0) return info.selectedChar;
  if (which == 1) return info.waitingChar;
  return which;
}

void AddWornEquipment(PlayerStats& stats, KeyValueStore& store, int character) {
  for (int slot = 0; slot < kWornSlotCount; ++slot) {
    // An emptied record keeps its old numbers; only the slot key says whether it counts.
    const std::string slotKey = WornRecordKey(slot, ItemField::kSlot, character);
    if (ReadInRange(store, slotKey, ItemField::kSlot) == 0) continue;
    for (const WornBonus& bonus : kWornBonuses) {
      const int value =
          ReadInRange(store, WornRecordKey(slot, bonus.field, character), bonus.field);
      stats.*bonus.stat = SaturatingAdd(stats.*bonus.stat, value);
    }
  }
}

// Companions count by their active flags: con 2 with the monk and the mage active gives 2 + 2 + 10
// = 14.
int TotalCon(int con, const Info& info) {
  return con + (info.active[kWarrior] ? 2 : 0) + (info.active[kMonk] ? 2 : 0) +
         (info.active[kNinja] ? 2 : 0) + (info.active[kMage] ? 10 : 0);
}

PlayerStats BaseBattleStats(const Info& info, int character) {
  PlayerStats stats;
  if (IsCharacter(character)) {
    const BaseRow& base = kBase[character];
    const int level = info.level[character];
    stats.hp = base.hp + 50 * level;
    stats.mp = base.mp + base.mpPerLevel * level;
    stats.atk = level <= 1 ? base.atkLow + base.atkLowPerLevel * level
                           : base.atkHigh + base.atkHighPerLevel * level;
    stats.def = base.def;
    stats.luk = base.luk;
    stats.con = base.con;
    stats.hitRate = base.hitRate;

    // The pub's bonus has no cap, so the sum stops at the top of int instead of wrapping.
    stats.hp = SaturatingAdd(stats.hp, static_cast<long long>(info.plusHp[character]) +
                                           10 * Treasure(info, 1) + 100 * Treasure(info, 9));
    stats.mp += 3 * Treasure(info, 2);
    stats.atk += 2 * Treasure(info, 7);
    stats.def += 2 * Treasure(info, 5);
    // The cap holds the luck a hero is born with and wins; equipment may still lift it.
    stats.luk = std::min(SaturatingAdd(stats.luk, static_cast<long long>(info.plusLuk[character]) +
                                                      2 * Treasure(info, 8)),
                         kLukCap);
  }
  stats.heal = 50 * Treasure(info, 10) + Treasure(info, 3);
  return stats;
}

PlayerStats BuildPlayerStats(const Info& info, KeyValueStore& store, int which) {
  const int character = CharacterFor(info, which);
  PlayerStats stats = BaseBattleStats(info, character);
  AddWornEquipment(stats, store, character);
  stats.totalCon = TotalCon(stats.con, info);
  return stats;
}

}  // namespace dd
