/*
 * Checks the JSON report of a run, which merges the run's own fields with the area, the hero's
 * current figures and the monster's. The same run is reported twice, outside and inside a battle,
 * because that flag decides whether the monster's figures appear.
 */
#include "dungeon/run_state_json.h"

#include <gtest/gtest.h>

namespace dd {
namespace {

TEST(RunStateJsonTest, ReportsTheRunAndItsHero) {
  RunState run;
  run.dungeonLevel = 4;
  run.trackLength = 40;
  run.squaresMoved = 12;
  run.totalScore = 1300;
  run.runMoney = 77;
  run.moneyGained = 5;
  run.maxHp = 300;
  run.maxMp = 120;
  run.popupOpen = true;
  // The hero's values are read as hero, hp, mp, atk, def and luk. The maxima of 300 and 120 come
  // from the run instead.
  const nlohmann::json state = RunStateJson(run, 2, {2, 250, 110, 43, 1, 30}, {999, 3});
  EXPECT_EQ(state["level"], 4);
  EXPECT_EQ(state["area"], 2);
  EXPECT_EQ(state["hero"], 2);
  EXPECT_EQ(state["hp"], 250);
  EXPECT_EQ(state["maxHp"], 300);
  EXPECT_EQ(state["mp"], 110);
  EXPECT_EQ(state["maxMp"], 120);
  EXPECT_EQ(state["atk"], 43);
  EXPECT_EQ(state["def"], 1);
  EXPECT_EQ(state["luk"], 30);
  EXPECT_EQ(state["squaresMoved"], 12);
  EXPECT_EQ(state["trackLength"], 40);
  EXPECT_EQ(state["totalScore"], 1300);
  EXPECT_EQ(state["runMoney"], 77);
  EXPECT_EQ(state["moneyGained"], 5);
  EXPECT_EQ(state["popupOpen"], true);
  EXPECT_EQ(state["atGoal"], false);
  // Outside battle the monster fields are 0 whatever the battle left behind.
  EXPECT_EQ(state["monsterHp"], 0);
  EXPECT_EQ(state["monsterKind"], 0);
  for (const char* key : {"inBattle", "inPub", "chestWaiting", "battleResultShown", "reelsSpinning",
                          "actionRunning", "resultShown", "bossKilled"}) {
    // Reading an absent key from a const nlohmann::json is undefined, so presence is asserted
    // before the value is read.
    ASSERT_TRUE(state.contains(key)) << key;
    EXPECT_EQ(state[key], false) << key;
  }

  run.inBattle = true;
  // The hero is left empty here, as the monster fields depend only on the battle flag and the last
  // argument.
  const nlohmann::json battle = RunStateJson(run, 2, {}, {999, 3});
  EXPECT_EQ(battle["monsterHp"], 999);
  EXPECT_EQ(battle["monsterKind"], 3);
}

}  // namespace
}  // namespace dd
