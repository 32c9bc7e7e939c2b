/*
 * Pins down the shop's rules for buying levels, raising skills and changing the active and waiting
 * characters. The tests that change state prepare an Info record, call a rule, then check the
 * record, the result and the list of writes. The rules write through the RecordingStore, while the
 * tests seed and read the MemoryStore beneath it. The order of the writes is part of what is
 * checked, with the flush last.
 */
#include "shop/party_rules.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "hub/memory_store.h"
#include "state/data_keys.h"
#include "state/info.h"
#include "state/recording_store.h"

namespace dd {
namespace {

using Writes = std::vector<std::string>;

class PartyRulesTest : public ::testing::Test {
 protected:
  // Sets flags but clears none, so a test that goes through several parties must reset info before
  // each one.
  void Hire(std::initializer_list<int> characters) {
    for (int c : characters) info.active[c] = true;
  }

  Info info;
  // Must stay declared before store: members are initialised in declaration order, and store is
  // built from this one.
  test::MemoryStore memory;
  RecordingStore store{memory};
};

TEST_F(PartyRulesTest, LevelUpPriceByCharacter) {
  struct PriceCase {
    int character, level, price;
  };
  // The first four characters pay 200 + 100 * level, so level 5 costs 700. The viking pays 200 +
  // 200 * level, so level 10 costs 2200. The level is the one being left, not the one reached.
  for (PriceCase p : {PriceCase{kWarrior, 1, 300},
                      {kMonk, 5, 700},
                      {kNinja, 29, 3100},
                      {kMage, 10, 1200},
                      {kViking, 1, 400},
                      {kViking, 10, 2200}}) {
    SCOPED_TRACE(p.character);
    EXPECT_EQ(LevelUpPrice(p.character, p.level), p.price);
  }
}

TEST_F(PartyRulesTest, LevelUpPaysRaisesAndAnnounces) {
  // learned is the number of the skill the new level teaches, or 0 for none; choose marks a level
  // that offers a pick instead. The two are not set together in any case below.
  struct LevelCase {
    const char* name;
    int character, level, money;
    LevelUpKind kind;
    int levelAfter, moneyAfter, learned;
    bool choose;
    const char* message;
    Writes writes;
  };
  // A level-up writes the level, then the money, then flushes. A refusal leaves the level key
  // alone but still saves the unchanged money and flushes. Several cases hold exactly the price,
  // or one gold less, to fix the edge of the comparison: 300 buys the warrior's level 2 and 299
  // does not.
  const LevelCase cases[] = {
      {"one gold short",
       kWarrior,
       1,
       299,
       LevelUpKind::kNotEnoughGold,
       1,
       299,
       0,
       false,
       "Not enough Gold.",
       {"data_Money=299", "flush"}},
      {"level 2 learns skill 1",
       kWarrior,
       1,
       300,
       LevelUpKind::kLevelled,
       2,
       0,
       1,
       false,
       "",
       {"data_cha00_Lv=2", "data_Money=0", "flush"}},
      {"level 4 learns skill 2",
       kMonk,
       3,
       1000,
       LevelUpKind::kLevelled,
       4,
       500,
       2,
       false,
       "",
       {"data_cha01_Lv=4", "data_Money=500", "flush"}},
      {"level 6 learns skill 3",
       kNinja,
       5,
       700,
       LevelUpKind::kLevelled,
       6,
       0,
       3,
       false,
       "",
       {"data_cha02_Lv=6", "data_Money=0", "flush"}},
      {"level 7 brings nothing",
       kMage,
       6,
       800,
       LevelUpKind::kLevelled,
       7,
       0,
       0,
       false,
       "",
       {"data_cha03_Lv=7", "data_Money=0", "flush"}},
      {"level 8 offers a skill",
       kWarrior,
       7,
       900,
       LevelUpKind::kLevelled,
       8,
       0,
       0,
       true,
       "",
       {"data_cha00_Lv=8", "data_Money=0", "flush"}},
      {"level 9 brings nothing",
       kWarrior,
       8,
       1000,
       LevelUpKind::kLevelled,
       9,
       0,
       0,
       false,
       "",
       {"data_cha00_Lv=9", "data_Money=0", "flush"}},
      {"the last level offers a skill",
       kWarrior,
       29,
       3100,
       LevelUpKind::kLevelled,
       30,
       0,
       0,
       true,
       "",
       {"data_cha00_Lv=30", "data_Money=0", "flush"}},
      {"the top level whatever the gold",
       kWarrior,
       30,
       1000000,
       LevelUpKind::kMaxLevel,
       30,
       1000000,
       0,
       false,
       "This Character reached MaxLv.",
       {"data_Money=1000000", "flush"}},
      {"the viking pays double the level part",
       kViking,
       1,
       399,
       LevelUpKind::kNotEnoughGold,
       1,
       399,
       0,
       false,
       "Not enough Gold.",
       {"data_Money=399", "flush"}},
      {"the viking levels",
       kViking,
       1,
       400,
       LevelUpKind::kLevelled,
       2,
       0,
       1,
       false,
       "",
       {"data_cha04_Lv=2", "data_Money=0", "flush"}},
  };
  for (const LevelCase& c : cases) {
    SCOPED_TRACE(c.name);
    Info fresh;
    // Starts each case from a default record, so no level or money carries over from the one
    // before.
    info = fresh;
    info.selectedChar = c.character;
    info.money = c.money;
    info.level[c.character] = 99;  // the store's level counts, not the record's
    memory.SetInt(keys::CharacterLv(c.character), c.level);
    // The whole list is compared below, so the writes of the case before must go first.
    store.writes.clear();

    const LevelUp up = LevelUpActive(info, store);

    EXPECT_EQ(up.kind, c.kind);
    EXPECT_STREQ(up.message, c.message);
    EXPECT_EQ(up.learnedSkill, c.learned);
    EXPECT_EQ(up.chooseSkill, c.choose);
    EXPECT_EQ(memory.GetInt(keys::CharacterLv(c.character)), c.levelAfter);
    // After a refusal only the stored level is checked; newLevel and the record's level are
    // compared just when a level was bought.
    if (c.kind == LevelUpKind::kLevelled) {
      EXPECT_EQ(up.newLevel, c.levelAfter);
      EXPECT_EQ(info.level[c.character], c.levelAfter);
    }
    EXPECT_EQ(info.money, c.moneyAfter);
    EXPECT_EQ(store.writes, c.writes);
  }
}

TEST_F(PartyRulesTest, AWholeClimbOffersTwelveSkillChoicesAndEachSkillOnce) {
  info.selectedChar = kMonk;
  info.money = 1000000;
  memory.SetInt(keys::CharacterLv(kMonk), 1);
  int choices = 0;
  std::vector<int> learned;
  // 29 presses climb from level 1 to 30. The other 11 meet the top level and must neither cost
  // gold nor offer a skill.
  for (int press = 0; press < 40; ++press) {
    const LevelUp up = LevelUpActive(info, store);
    if (up.chooseSkill) ++choices;
    if (up.learnedSkill) learned.push_back(up.learnedSkill);
  }
  EXPECT_EQ(memory.GetInt(keys::CharacterLv(kMonk)), 30);
  // Twelve is one choice at each even level from 8 to 30: (30 - 8) / 2 + 1.
  EXPECT_EQ(choices, 12);
  EXPECT_EQ(learned, (std::vector<int>{1, 2, 3}));
  int paid = 0;
  // Adds up to 29 * 200 + 100 * 435 = 49300, which leaves 950700 of the million.
  for (int level = 1; level < 30; ++level) paid += LevelUpPrice(kMonk, level);
  EXPECT_EQ(info.money, 1000000 - paid);
}

TEST_F(PartyRulesTest, SkillsGoUpOneLevelAtATimeAndStopAtTen) {
  // Skill numbers count from 1 but skillLv is indexed from 0, so skill 2 lives at index 1. Level 9
  // is the last that can still go up.
  info.skillLv[kMage][1] = 9;
  EXPECT_TRUE(SkillCanGoUp(info, kMage, 2));
  EXPECT_TRUE(UpgradeSkill(info, store, kMage, 2));
  EXPECT_EQ(info.skillLv[kMage][1], 10);
  EXPECT_EQ(store.writes, (Writes{"data_cha03_Skill02_Lv=10", "flush"}));

  store.writes.clear();
  EXPECT_FALSE(SkillCanGoUp(info, kMage, 2));
  EXPECT_FALSE(UpgradeSkill(info, store, kMage, 2));
  EXPECT_EQ(info.skillLv[kMage][1], 10);
  // Unlike a refused level-up, a refused skill upgrade writes nothing, not even a flush.
  EXPECT_TRUE(store.writes.empty());
  // Numbers out of range are refused rather than used as an index: skills run from 1 to 3 and
  // characters from 0 to 4.
  EXPECT_FALSE(UpgradeSkill(info, store, kMage, 4));
  EXPECT_FALSE(UpgradeSkill(info, store, 5, 1));
}

TEST_F(PartyRulesTest, ShopSkillNames) {
  // Names are compared character for character, so brackets, spelling and letter case all count.
  EXPECT_STREQ(ShopSkillName(kWarrior, 1), "[RUSH]");
  EXPECT_STREQ(ShopSkillName(kNinja, 2), "[CLOKING]");
  EXPECT_STREQ(ShopSkillName(kMage, 1), "[ThunderBall]");
  EXPECT_STREQ(ShopSkillName(kViking, 3), "[FURY03]");
  EXPECT_STREQ(ShopSkillName(kViking, 4), "");
}

// The active characters chosen by successive presses, starting from `from`.
std::vector<int> CharacterPresses(Info& info, KeyValueStore& store, int from, int presses) {
  info.selectedChar = from;
  std::vector<int> chosen;
  for (int i = 0; i < presses; ++i) {
    ChangeCharacter(info, store);
    chosen.push_back(info.selectedChar);
  }
  return chosen;
}

TEST_F(PartyRulesTest, CharacterChangeTakesTheNextHiredAndClearsTheWaiting) {
  Hire({kWarrior, kNinja, kViking});
  info.waitingChar = kNinja;
  // Characters 1 and 3 are not hired and are stepped over; after 4 the search wraps round to 0.
  EXPECT_EQ(CharacterPresses(info, store, kWarrior, 4), (std::vector<int>{2, 4, 0, 2}));
  EXPECT_EQ(info.waitingChar, -1);
  EXPECT_EQ(memory.GetInt(keys::SelectedCha()), kNinja);

  store.writes.clear();
  const PartyChange change = ChangeCharacter(info, store);
  EXPECT_TRUE(change.changed);
  EXPECT_STREQ(change.message, "");
  // The waiting key is written even though it already holds -1, and it comes before the new active
  // character.
  EXPECT_EQ(store.writes, (Writes{"data_SelectedWaitingCha=-1", "data_SelectedCha=4", "flush"}));
}

TEST_F(PartyRulesTest, CharacterChangeAloneAsksForAColleague) {
  Hire({kWarrior});
  info.waitingChar = 2;
  const PartyChange change = ChangeCharacter(info, store);
  EXPECT_FALSE(change.changed);
  EXPECT_STREQ(change.message, "Hire a colleague.");
  EXPECT_EQ(info.selectedChar, kWarrior);
  EXPECT_EQ(info.waitingChar, -1);
  // Finding nobody else still clears the waiting character and saves both keys, the active one
  // with its old value.
  EXPECT_EQ(store.writes, (Writes{"data_SelectedWaitingCha=-1", "data_SelectedCha=0", "flush"}));
}

TEST_F(PartyRulesTest, WaitingChangeCyclesThroughTheOthersHired) {
  struct WaitCase {
    const char* name;
    std::initializer_list<int> hired;
    int active, waiting;
    std::vector<int> presses;  // the waiting character after each press
    const char* lastMessage;
  };
  // With nobody waiting, the search starts after the active character and wraps, skipping the
  // active one, the viking and those not hired. For the mage (3) it passes 4, wraps to 0, then
  // gives 1, then 0 again. The warrior with only the monk gets a message on the last press, while
  // the ninja with only the warrior gets none.
  const WaitCase cases[] = {
      {"monk with ninja and mage", {0, 1, 2, 3}, kMonk, -1, {2, 3, 0, 2}, ""},
      {"warrior with the monk only", {0, 1}, kWarrior, -1, {1, 1}, "Hire a colleague"},
      {"warrior with the viking only", {0, 4}, kWarrior, -1, {-1, -1}, "Hire a colleague"},
      {"ninja with the warrior only", {0, 2}, kNinja, -1, {0, 0}, ""},
      {"the viking never waits", {0, 1, 3, 4}, kMage, -1, {0, 1, 0}, ""},
  };
  for (const WaitCase& c : cases) {
    SCOPED_TRACE(c.name);
    info = Info();
    Hire(c.hired);
    info.selectedChar = c.active;
    info.waitingChar = c.waiting;
    std::vector<int> seen;
    PartyChange change;
    for (std::size_t i = 0; i < c.presses.size(); ++i) {
      change = ChangeWaitingCharacter(info, store);
      seen.push_back(info.waitingChar);
    }
    EXPECT_EQ(seen, c.presses);
    EXPECT_STREQ(change.message, c.lastMessage);
    // memory is not reset between cases, so this also shows that -1 is saved: the warrior and
    // viking case follows one that left 1 in the store.
    EXPECT_EQ(memory.GetInt(keys::SelectedWaitingCha()), info.waitingChar);
  }
}

TEST_F(PartyRulesTest, TheVikingFightsAlone) {
  Hire({kWarrior, kMonk, kViking});
  info.selectedChar = kViking;
  info.waitingChar = -1;
  const PartyChange change = ChangeWaitingCharacter(info, store);
  EXPECT_FALSE(change.changed);
  EXPECT_STREQ(change.message, "She fights alone!!");
  EXPECT_EQ(info.waitingChar, -1);
  // The viking's refusal saves no key but still flushes.
  EXPECT_EQ(store.writes, (Writes{"flush"}));
}

}  // namespace
}  // namespace dd
