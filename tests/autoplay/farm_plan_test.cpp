// When the newest level keeps killing the hero, the runs go to the level before it until the bag
// is full again; the figures the battles show weigh the equipment.

#include "autoplay/farm_plan.h"

#include <gtest/gtest.h>

#include <string>

#include "autoplay/battle_figures.h"

namespace dd {
namespace {

// Plays a history of runs, one letter each: D death on the newest level, E an exit there, W a
// win there; f (farm) expected before it when the plan sends the run to the level before;
// lower-case letters after an f are the farmed runs' outcomes. '+' marks a full bag from then on.
std::string Plan(const Strategy& strategy, const std::string& outcomes) {
  FarmPlan plan(strategy);
  bool full = false;
  std::string chosen;
  for (char c : outcomes) {
    if (c == '+') {
      full = true;
      continue;
    }
    const bool farm = plan.Farm(full);
    chosen += farm ? 'f' : 'n';
    plan.Ended(!farm, c == 'W', c == 'D');
  }
  return chosen;
}

TEST(FarmPlan, AWallIsFarmedUntilTheBagIsFull) {
  Strategy strategy;
  strategy.farmAfterDeaths = 3;
  strategy.farmRuns = 4;
  struct Case {
    const char* what;
    bool untilFull;
    const char* outcomes;
    const char* chosen;
  };
  const Case cases[] = {
      {"deaths not in a row are no wall", true, "DDWDD", "nnnnn"},
      {"exits are no deaths", true, "DDEEE", "nnnnn"},
      {"a wall: farm until the cap, then one try", true, "DDDeeeeD", "nnnffffn"},
      {"the bag fills: the try comes sooner", true, "DDDe+eD", "nnnfnn"},
      {"after the try, farm again while it is not full", true, "DDDeeeeDe", "nnnffffnf"},
      {"a win ends the wall", true, "DDD+WD", "nnnnn"},
      {"without waiting for the bag: the wall proves itself again", false, "DDDeeeeDDe",
       "nnnffffnnn"},
  };
  for (const Case& c : cases) {
    strategy.farmUntilConFull = c.untilFull;
    EXPECT_EQ(Plan(strategy, c.outcomes), c.chosen) << c.what;
  }
  strategy.farmRuns = 0;
  EXPECT_EQ(Plan(strategy, "DDDDD"), "nnnnn") << "farming off";
}

RunView Battle(int level, int hp, int def, int atk, int monsterHp) {
  RunView run;
  run.level = level;
  run.inBattle = true;
  run.hp = hp;
  run.def = def;
  run.atk = atk;
  run.monsterHp = monsterHp;
  return run;
}

TEST(BattleFigures, TheSmallestBlowAndHitWeighTheStats) {
  BattleFigures figures;
  figures.Watch(Battle(10, 5000, 100, 150, 80000));
  EXPECT_FALSE(figures.Known());
  figures.Watch(Battle(10, 4400, 100, 150, 80000));  // a blow of 600
  figures.Watch(Battle(10, 4400, 100, 150, 79600));  // a hit of 400
  figures.Watch(Battle(10, 3700, 100, 150, 79600));  // a bigger blow changes nothing
  figures.Watch(Battle(10, 4500, 100, 150, 79000));  // both moved: a potion and a hit
  ASSERT_TRUE(figures.Known());
  // 5000 HP against blows of 600 − 2 × 50 with hits of 400 + 4 × 10, two potions carried.
  EXPECT_DOUBLE_EQ(figures.Worth(160, 150, 5000, 2), 5000 * 1.6 / 500 * 440);
  EXPECT_GT(figures.Worth(150, 110, 5000, 0), figures.Worth(152, 100, 5000, 0))
      << "10 DEF take 20 off each blow of 600; 2 ATK add 8 to each hit of 400";
  EXPECT_DOUBLE_EQ(figures.Worth(150, 1000, 5000, 0), 5000.0 / 1 * 400) << "a blow is at least 1";

  figures.Watch(Battle(11, 4500, 100, 150, 5000));
  EXPECT_FALSE(figures.Known()) << "another level, other monsters";
}

}  // namespace
}  // namespace dd
