/*
 * Checks the numbers a hero takes into battle, how the hero is picked, and the shown names. Level,
 * pub bonuses and treasures come from Info, worn equipment from records in a key-value store; here
 * they are all summed into the main fields instead of being shown apart. The table rows each run
 * with a fresh Info and store, filled before the single build. The later tests cover the selector
 * argument, including values that name no hero.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <ostream>
#include <vector>

#include "characters/player_stats.h"
#include "characters/roster.h"
#include "platform/memory_store.h"
#include "state/info.h"

namespace dd {
namespace {

// One worn record: its slot key and the stat keys it holds.
struct Worn {
  int slot;     // 0 helmet .. 3 cape
  // The slot key decides whether the record counts at all. In EmptiedRecordAddsNothing the helmet
  // holds 50 attack and 500 HP under key 0, yet only the cape's 1 DEF arrives, taking 4 to 5.
  int slotKey;  // 0 = the record is empty
  // Keys are the middle words of the store keys. Not every word is a stat: "type",
  // "intensification" and "state" change no expected number, while "move" raises con, and "hp" and
  // "ori_hp" both raise HP (280 + 10 + 20 = 310).
  std::map<std::string, int> values;
};

struct Expected {
  int hp, mp, atk, def, luk, con, hitRate, heal, poison, fainting, money, score, totalCon;
  // A new field must be added here, in the printer and in the list that fills this struct in the
  // test, or a difference in it goes unseen.
  bool operator==(const Expected& o) const {
    return hp == o.hp && mp == o.mp && atk == o.atk && def == o.def && luk == o.luk &&
           con == o.con && hitRate == o.hitRate && heal == o.heal && poison == o.poison &&
           fainting == o.fainting && money == o.money && score == o.score && totalCon == o.totalCon;
  }
};

std::ostream& operator<<(std::ostream& out, const Expected& e) {
  return out << "hp " << e.hp << " mp " << e.mp << " atk " << e.atk << " def " << e.def << " luk "
             << e.luk << " con " << e.con << " hit " << e.hitRate << " heal " << e.heal
             << " poison " << e.poison << " faint " << e.fainting << " money " << e.money
             << " score " << e.score << " totalCon " << e.totalCon;
}

struct Case {
  const char* name;
  int character;
  int level;
  std::map<int, int> treasures;  // treasure number 1..12 → count
  // The pub bonuses are added on top of base and treasures. EveryTreasureAndPubBonus writes its HP
  // as such a sum: base 350, pub 40, treasure 1 twice for 20 and treasure 9 once for 100. Its heal
  // of 104 is 2 × 50 from treasure 10 plus 4 from treasure 3.
  int plusHp;
  // Luck is capped at 60 before equipment is added: the monk's 23 + 20 + 30 = 73 becomes 60, and
  // worn luck of 5 + 2 then lifts it to 67.
  int plusLuk;
  std::vector<Worn> worn;
  Expected expected;
};
void PrintTo(const Case& c, std::ostream* out) {
  *out << c.name;
}

// Builds the store key of one worn value, with the slot padded to three digits and the character
// to two: slot 0, "atk" and character 0 give "item000_atk_player00". The padding is part of the
// key, so a different width would address another record.
std::string WornKey(int slot, const std::string& word, int character) {
  char text[64];
  std::snprintf(text, sizeof text, "item%03d_%s_player%02d", slot, word.c_str(), character);
  return text;
}

// Each row: character, level, treasures, PH, PL, worn records, then
// hp, mp, atk, def, luk, con, hitRate, heal, poison, fainting, money, score, totalCon.
// clang-format off
const Case kCases[] = {
    {"WarriorL1", kWarrior, 1, {}, 0, 0, {}, {250, 110, 15, 4, 20, 2, 2, 0, 0, 0, 0, 0, 4}},
    {"MageL5", kMage, 5, {}, 0, 0, {}, {300, 850, 25, 1, 25, 10, 17, 0, 0, 0, 0, 0, 22}},
    {"WarriorL1ThreeSwords", kWarrior, 1, {{7, 3}}, 0, 0, {},
     {250, 110, 21, 4, 20, 2, 2, 0, 0, 0, 0, 0, 4}},
    {"WarriorL2ThreeSwords", kWarrior, 2, {{7, 3}}, 0, 0, {},
     {300, 120, 27, 4, 20, 2, 2, 0, 0, 0, 0, 0, 4}},
    {"MonkL1", kMonk, 1, {}, 0, 0, {}, {350, 110, 20, 2, 23, 2, 15, 0, 0, 0, 0, 0, 4}},
    {"MonkL9", kMonk, 9, {}, 0, 0, {}, {750, 190, 47, 2, 23, 2, 15, 0, 0, 0, 0, 0, 4}},
    {"NinjaL0", kNinja, 0, {}, 0, 0, {}, {230, 100, 40, 1, 30, 2, 10, 0, 0, 0, 0, 0, 4}},
    {"NinjaL1", kNinja, 1, {}, 0, 0, {}, {280, 110, 41, 1, 30, 2, 10, 0, 0, 0, 0, 0, 4}},
    {"NinjaL2", kNinja, 2, {}, 0, 0, {}, {330, 120, 46, 1, 30, 2, 10, 0, 0, 0, 0, 0, 4}},
    {"MageL1", kMage, 1, {}, 0, 0, {}, {100, 810, 11, 1, 25, 10, 17, 0, 0, 0, 0, 0, 22}},
    {"VikingL1", kViking, 1, {}, 0, 0, {}, {1050, 10, 41, 1, 1, 0, 20, 0, 0, 0, 0, 0, 2}},
    // Her MP has no level term; her attack is 4·(L + 10) past level 1.
    {"VikingL30", kViking, 30, {{2, 4}}, 0, 0, {},
     {2500, 22, 160, 1, 1, 0, 20, 0, 0, 0, 0, 0, 2}},
    {"EveryTreasureAndPubBonus", kWarrior, 3,
     {{1, 2}, {2, 3}, {3, 4}, {5, 5}, {7, 6}, {8, 2}, {9, 1}, {10, 2}, {4, 9}, {6, 9}, {11, 9},
      {12, 9}}, 40, 7, {},
     {350 + 40 + 20 + 100, 130 + 9, 24 + 12, 4 + 10, 20 + 7 + 4, 2, 2, 104, 0, 0, 0, 0, 4}},
    {"LuckCappedAt60", kMonk, 1, {{8, 10}}, 0, 30, {},
     {350, 110, 20, 2, 60, 2, 15, 0, 0, 0, 0, 0, 4}},
    {"LuckJustUnderTheCap", kNinja, 1, {{8, 3}}, 0, 23, {},
     {280, 110, 41, 1, 59, 2, 10, 0, 0, 0, 0, 0, 4}},
    {"EquipmentLiftsLuckPastTheCap", kMonk, 1, {{8, 10}}, 0, 30,
     {{2, 102, {{"luk", 5}}}, {3, 103, {{"luk", 2}}}},
     {350, 110, 20, 2, 67, 2, 15, 0, 0, 0, 0, 0, 4}},
    {"EveryWornStat", kNinja, 1, {{10, 1}}, 0, 0,
     {{0, 100, {{"atk", 5}, {"heal", 3}, {"poison", 4}, {"fainting", 6}, {"hitrate", 7}}},
      {1, 101, {{"hp", 10}, {"def", 3}, {"ori_hp", 20}, {"money", 8}, {"score", 9}}},
      {2, 102, {{"move", 2}, {"luk", 1}}},
      {3, 103, {{"type", 3}, {"intensification", 5}, {"state", 4}}}},
     {310, 110, 46, 4, 31, 4, 17, 53, 4, 6, 8, 9, 6}},
    {"EmptiedRecordAddsNothing", kWarrior, 1, {}, 0, 0,
     {{0, 0, {{"atk", 50}, {"hp", 500}, {"luk", 9}, {"move", 3}}}, {3, 103, {{"def", 1}}}},
     {250, 110, 15, 5, 20, 2, 2, 0, 0, 0, 0, 0, 4}},
};
// clang-format on

class PlayerStatsTest : public ::testing::TestWithParam<Case> {};

// Runs one row: fills Info and the worn records, builds the hero and compares the thirteen
// numbers, then checks that the other fields stay at zero and the store is unchanged.
TEST_P(PlayerStatsTest, BuildsTheBattleHero) {
  const Case& c = GetParam();
  Info info;
  info.active[kWarrior] = true;
  // The mage's own hired flag brings 10 capacity. With 2 from the warrior's flag and her own con
  // of 10, totalCon is 22.
  if (c.character == kMage) info.active[kMage] = true;
  info.selectedChar = c.character;
  info.level[c.character] = c.level;
  info.plusHp[c.character] = c.plusHp;
  info.plusLuk[c.character] = c.plusLuk;
  for (const auto& [number, count] : c.treasures) info.treasureCount[number - 1] = count;
  MemoryStore store;
  for (const Worn& worn : c.worn) {
    // The slot key is written even when it is 0, so an emptied record still has its leftover
    // values in the store.
    store.SetInt(WornKey(worn.slot, "slot", c.character), worn.slotKey);
    for (const auto& [word, value] : worn.values) {
      store.SetInt(WornKey(worn.slot, word, c.character), value);
    }
  }
  // Someone else's equipment never counts.
  const int other = (c.character + 1) % kCharacterCount;
  // If the character number in the key were ignored, this helmet would add 1000 to the attack. The
  // modulo wraps the last character round to the first.
  store.SetInt(WornKey(0, "slot", other), 100);
  store.SetInt(WornKey(0, "atk", other), 1000);

  // This is a copy, since plain auto drops a reference; the comparison at the end therefore sees
  // any write the build makes.
  const auto saved = store.Values();
  const PlayerStats s = BuildPlayerStats(info, store, 0);
  const Expected got{s.hp,   s.mp,     s.atk,      s.def,   s.luk,   s.con,     s.hitRate,
                     s.heal, s.poison, s.fainting, s.money, s.score, s.totalCon};
  EXPECT_EQ(got, c.expected);
  EXPECT_FALSE(s.buffActive);
  EXPECT_EQ(s.buffKind + s.buffCount + s.hideTurns, 0);
  // The separate bonus fields stay at zero because the battle numbers already contain those
  // bonuses; filling them too would count them twice for anyone who adds them up.
  EXPECT_EQ(s.hpTreasureBonus + s.atkTreasureBonus + s.hpPubBonus + s.lukPubBonus, 0);
  EXPECT_EQ(store.Values(), saved) << "building a hero writes nothing";
}

INSTANTIATE_TEST_SUITE_P(Heroes, PlayerStatsTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PlayerStatsWhichTest, ZeroIsTheActiveHeroOneTheWaitingOneElseTheNumber) {
  Info info;
  for (int c = 0; c < kCharacterCount; ++c) info.level[c] = 4;
  info.selectedChar = kMonk;
  info.waitingChar = kMage;
  MemoryStore store;
  struct Which {
    int which;
    int hp;
  };
  // The HP tells which hero was built, all at level 4: 0 gives the selected monk with 500, 1 the
  // waiting mage with 250, and from 2 on the number is the character itself. The mage thus comes
  // up twice, as the waiting hero and as number 3.
  for (const Which& w : {Which{0, 500}, {1, 250}, {2, 430}, {3, 250}, {4, 1200}}) {
    EXPECT_EQ(BuildPlayerStats(info, store, w.which).hp, w.hp) << w.which;
  }
}

TEST(PlayerStatsWhichTest, NoWaitingHeroGivesNoBaseStats) {
  Info info;
  info.selectedChar = kWarrior;
  info.waitingChar = -1;
  for (bool& hired : info.active) hired = true;
  for (int& count : info.treasureCount) count = 3;
  for (int& bonus : info.plusHp) bonus = 20;
  MemoryStore store;
  // 1 asks for the waiting hero, who is absent; 5, -1 and 99 lie outside the characters. All of
  // them must come back with zero base stats, although Info holds treasures and pub HP that would
  // otherwise add to them.
  for (int which : {1, 5, -1, 99}) {
    const PlayerStats s = BuildPlayerStats(info, store, which);
    EXPECT_EQ(s.hp, 0) << which;
    EXPECT_EQ(s.mp, 0) << which;
    EXPECT_EQ(s.atk, 0) << which;
    EXPECT_EQ(s.def + s.luk + s.con + s.hitRate, 0) << which;
    // Healing does not depend on a hero being found: three of treasure 10 give 150 and three of
    // treasure 3 give 3.
    EXPECT_EQ(s.heal, 153) << which;
    // The viking's flag brings no capacity.
    EXPECT_EQ(s.totalCon, 16) << which;
  }
}

TEST(RosterTest, ShownNames) {
  const char* names[] = {"Kyle", "Ren", "San", "Lina", "Elsa"};
  for (int c = 0; c < kCharacterCount; ++c) EXPECT_STREQ(CharacterName(c), names[c]);
  // Numbers outside 0 to 4 give an empty string, not a null pointer; EXPECT_STREQ tells the two
  // apart.
  EXPECT_STREQ(CharacterName(-1), "");
  EXPECT_STREQ(CharacterName(5), "");
}

}  // namespace
}  // namespace dd
