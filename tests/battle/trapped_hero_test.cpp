#include "battle/monster.h"
#include "dungeon/walk_fixture.h"

namespace dd {
namespace {

// A trap can leave the hero at 0 HP on the square where a battle starts. Nothing stops the
// player from spinning; whatever the reels give, the first turn end lets the hero fall and the
// run ends once, with one battle end.
struct TrappedCase {
  const char* name;
  long draw;  // every draw of the battle
  int monsterHpAfter;
};

class TrappedHero : public WalkTest, public ::testing::WithParamInterface<TrappedCase> {};

TEST_P(TrappedHero, FirstTurnEndEndsTheRunOnce) {
  const TrappedCase& c = GetParam();
  StartRun();
  layer->hero->hp = 0;
  rng.Push(0);
  layer->MapEventBattle();
  harness.Wait(1.6);
  ASSERT_TRUE(layer->run.inBattle);
  rng.Push(c.draw);
  Tap(kAction);
  harness.Wait(0.5);
  Tap(kAction);
  harness.Wait(8.0);
  ASSERT_NE(layer->monster, nullptr);
  EXPECT_EQ(layer->monster->hp, c.monsterHpAfter);
  EXPECT_TRUE(layer->run.resultShown) << "the run has ended";
  EXPECT_FALSE(layer->run.inBattle);
  EXPECT_FALSE(layer->run.battleResultShown) << "no victory window over the result screen";
  EXPECT_EQ(layer->GetChildByTag(1), nullptr);
  EXPECT_EQ(layer->run.killScore, 200);
  Tap(kNowhere);
  harness.Wait(1.0);
  EXPECT_EQ(layer->run.killScore, 200) << "a touch on the result screen closes no battle";
}

INSTANTIATE_TEST_SUITE_P(
    Outcomes, TrappedHero,
    ::testing::Values(
        // 000: a double attack that hits (30 + LUK 20 + hit rate 2) for 2 x (2 x (2 x 15 - 5)
        // + 30 % 20) = 120 and kills the 90-HP monster while its killer lies at 0 HP.
        TrappedCase{"killing_blow", 30, -30},
        // 222: the jackpot, three coins.
        TrappedCase{"gold", 2, 90},
        // 111: the rampage misses (1 + LUK 20 < 55).
        TrappedCase{"missed_rampage", 1, 90}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace dd

namespace dd {
namespace {

struct RescuedCase {
  const char* name;
  bool treasure12;
  bool reviver;
  int heroAfter;
};

class RescuedKiller : public WalkTest, public ::testing::WithParamInterface<RescuedCase> {};

// The same killing blow from a hero at 0 HP, with a rescue at hand: the rescue comes, the victory
// window still pays, and its touch ends the battle once; the walk goes on with a living hero.
TEST_P(RescuedKiller, TheRescueComesAndTheVictoryClosesTheBattleOnce) {
  const RescuedCase& c = GetParam();
  g_Info.treasureCount[11] = c.treasure12 ? 1 : 0;
  g_Info.reviverOwned = c.reviver;
  g_Info.waitingChar = c.reviver ? kMonk : -1;
  g_Info.level[kMonk] = 1;
  g_Info.active[kMonk] = true;
  StartRun();
  layer->hero->hp = 0;
  rng.Push(0);
  layer->MapEventBattle();
  harness.Wait(1.6);
  rng.Push(30);  // 000, a hit for 120 on the 90-HP monster, then 1 gold
  Tap(kAction);
  harness.Wait(0.5);
  Tap(kAction);
  harness.Wait(8.0);
  ASSERT_TRUE(layer->run.battleResultShown);
  EXPECT_FALSE(layer->run.resultShown);
  EXPECT_EQ(layer->run.moneyGained, 1);
  Tap(kNowhere);
  harness.Wait(3.0);
  EXPECT_FALSE(layer->run.inBattle);
  EXPECT_FALSE(layer->run.resultShown) << "the walk goes on";
  EXPECT_EQ(layer->run.killScore, 200);
  EXPECT_EQ(layer->hero->character, c.heroAfter);
  EXPECT_GT(layer->hero->hp, 0);
  EXPECT_TRUE(layer->TouchEnabled());
}

INSTANTIATE_TEST_SUITE_P(Rescues, RescuedKiller,
                         ::testing::Values(RescuedCase{"revival", true, false, kWarrior},
                                           RescuedCase{"switch", false, true, kMonk}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace dd
