/*
 * Checks the hero numbers built for display, where most heroes show base values with treasure,
 * ruby and pub bonuses in fields of their own. Each table row fills a fresh Info and a fresh
 * in-memory store, builds the stats once and copies them into a comparable struct. Worn equipment
 * comes from the store, everything else from Info, so both must be filled before the build.
 */
#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <tuple>

#include "characters/inventory_stats.h"
#include "platform/memory_store.h"
#include "state/info.h"

namespace dd {
namespace {

struct Shown {
  int hp, mp, atk, def, luk, con, hitRate, heal;
  int hpTreasure, mpTreasure, defTreasure, atkTreasure, lukTreasure, hpRuby, hpPub, lukPub;
  // A field added to Shown has to enter both ties, the printer below and the list that fills it in
  // the test; a field left out of the ties would differ unnoticed.
  bool operator==(const Shown& o) const {
    return std::tie(hp, mp, atk, def, luk, con, hitRate, heal, hpTreasure, mpTreasure, defTreasure,
                    atkTreasure, lukTreasure, hpRuby, hpPub,
                    lukPub) == std::tie(o.hp, o.mp, o.atk, o.def, o.luk, o.con, o.hitRate, o.heal,
                                        o.hpTreasure, o.mpTreasure, o.defTreasure, o.atkTreasure,
                                        o.lukTreasure, o.hpRuby, o.hpPub, o.lukPub);
  }
};

std::ostream& operator<<(std::ostream& out, const Shown& s) {
  return out << "hp " << s.hp << " mp " << s.mp << " atk " << s.atk << " def " << s.def << " luk "
             << s.luk << " con " << s.con << " hit " << s.hitRate << " heal " << s.heal
             << " | bonus hp " << s.hpTreasure << " mp " << s.mpTreasure << " def " << s.defTreasure
             << " atk " << s.atkTreasure << " luk " << s.lukTreasure << " ruby " << s.hpRuby
             << " pubHp " << s.hpPub << " pubLuk " << s.lukPub;
}

struct Case {
  const char* name;
  int character;
  int level;
  std::map<int, int> treasures;
  int plusHp;
  int plusLuk;
  int wornAtk;  // one worn helmet with this attack, 0 for none
  Shown shown;
};
// GoogleTest finds this by argument-dependent lookup and prints the row's name; without it, a
// failure would show the struct as raw bytes.
void PrintTo(const Case& c, std::ostream* out) {
  *out << c.name;
}

// Each row: character, level, treasures, PH, PL, worn attack, then
// hp, mp, atk, def, luk, con, hitRate, heal | the eight bonus fields.
// clang-format off
const Case kCases[] = {
    {"WarriorL3TwoSwords", kWarrior, 3, {{7, 2}}, 0, 0, 0,
     {350, 130, 24, 4, 20, 2, 0, 0,  0, 0, 0, 4, 0, 0, 0, 0}},
    {"MageL1", kMage, 1, {}, 0, 0, 0,
     {100, 160, 11, 1, 25, 10, 999, 0,  0, 0, 0, 0, 0, 0, 0, 0}},
    // Her DEF carries 2·T5 and shows it again as the bonus.
    {"MageL4ThreeShields", kMage, 4, {{5, 3}}, 0, 0, 0,
     {250, 190, 22, 7, 25, 10, 999, 0,  0, 0, 6, 0, 0, 0, 0, 0}},
    {"NinjaL2", kNinja, 2, {}, 0, 0, 0,
     {330, 120, 46, 1, 30, 2, 2, 0,  0, 0, 0, 0, 0, 0, 0, 0}},
    {"MonkBonusesApart", kMonk, 1, {{1, 2}, {2, 4}, {3, 5}, {8, 3}, {9, 1}, {10, 1}}, 40, 7, 0,
     {350, 110, 20, 2, 23, 2, 15, 50,  20, 12, 0, 0, 6, 100, 40, 7}},
    {"WarriorWithHelmet", kWarrior, 1, {}, 0, 0, 6,
     {250, 110, 21, 4, 20, 2, 0, 0,  0, 0, 0, 0, 0, 0, 0, 0}},
    // The viking's numbers are her battle ones with every bonus inside; no pub fields.
    {"VikingTwoShields", kViking, 1, {{5, 2}}, 30, 9, 0,
     {1080, 10, 41, 5, 10, 0, 20, 0,  0, 0, 4, 0, 0, 0, 0, 0}},
    {"VikingL5Everything", kViking, 5, {{1, 1}, {3, 2}, {7, 1}, {8, 40}, {10, 1}}, 0, 0, 3,
     {1260, 10, 65, 1, 60, 0, 20, 50,  10, 0, 0, 2, 80, 0, 0, 0}},
};
// clang-format on

class InventoryStatsTest : public ::testing::TestWithParam<Case> {};

// For the monk row HP stays at 350 while 20 from treasure 1, 100 from treasure 9 and 40 from the
// pub appear apart. The viking differs: 1050 + 30 is shown as 1080 with no pub field, and her luck
// of 1 + 80 stops at 60 while the bonus still reads 80.
TEST_P(InventoryStatsTest, ShowsBaseAndBonusApart) {
  const Case& c = GetParam();
  Info info;
  info.active[kWarrior] = true;
  info.selectedChar = c.character;
  info.waitingChar = (c.character + 1) % kCharacterCount;
  info.level[c.character] = c.level;
  info.plusHp[c.character] = c.plusHp;
  info.plusLuk[c.character] = c.plusLuk;
  // Treasures are numbered from 1 but stored from 0: {7, 2} sets treasureCount[6] to 2, which
  // gives the warrior an attack bonus of 4.
  for (const auto& [number, count] : c.treasures) info.treasureCount[number - 1] = count;
  MemoryStore store;
  if (c.wornAtk) {
    const std::string player = "_player0" + std::to_string(c.character);
    // The non-zero slot key marks the helmet record as filled. Its attack goes into the main
    // number, not into a bonus field: 15 + 6 = 21 for the warrior.
    store.SetInt("item000_slot" + player, 100);
    store.SetInt("item000_atk" + player, c.wornAtk);
  }
  const PlayerStats s = BuildInventoryStats(info, store);
  // The values are matched by position, so their order must follow the declaration of Shown; two
  // swapped ints would still compile.
  const Shown got{s.hp,
                  s.mp,
                  s.atk,
                  s.def,
                  s.luk,
                  s.con,
                  s.hitRate,
                  s.heal,
                  s.hpTreasureBonus,
                  s.mpTreasureBonus,
                  s.defTreasureBonus,
                  s.atkTreasureBonus,
                  s.lukTreasureBonus,
                  s.hpRubyBonus,
                  s.hpPubBonus,
                  s.lukPubBonus};
  EXPECT_EQ(got, c.shown);
  // The extra 2 comes from the warrior, the one hero marked as hired above.
  EXPECT_EQ(s.totalCon, s.con + 2);
}

INSTANTIATE_TEST_SUITE_P(Heroes, InventoryStatsTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace dd
