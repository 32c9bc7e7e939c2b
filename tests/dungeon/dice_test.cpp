/*
 * Checks a throw of the die, from the drawn face through the number of steps to the hops along the
 * track. StartMove sets up a move and NextMoveStep is then asked repeatedly until it reports a
 * landing or the boss battle. The run state carries position and score from one throw to the next.
 * Poison damage, which is bounded separately, is covered here too.
 */
#include "dungeon/dice.h"

#include <gtest/gtest.h>

namespace dd {
namespace {

TEST(DiceTest, FaceIsOneDrawModuloSix) {
  const std::pair<long, int> cases[] = {{0, 0}, {5, 5}, {6, 0}, {11, 5}, {2147483647L, 1}};
  for (const auto& [draw, face] : cases) {
    // The spare 99 is there so that a second draw would show up in Used().
    ScriptedRng rng({draw, 99});
    EXPECT_EQ(DrawDiceFace(rng), face) << draw;
    EXPECT_EQ(rng.Used(), 1u);
  }
}

TEST(DiceTest, StepsPerFaceAndCharacter) {
  // Faces count from 0, so the steps are face + 1, doubled for the ninja: face 5 gives 6 steps, or
  // 12.
  struct Case {
    int face, character, steps;
  };
  const Case cases[] = {
      {0, kWarrior, 1}, {5, kWarrior, 6}, {2, kMonk, 3}, {2, kNinja, 6},
      {5, kNinja, 12},  {0, kNinja, 2},   {3, kMage, 4}, {4, kViking, 5},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(StepsForFace(c.face, c.character), c.steps) << c.face << " " << c.character;
    EXPECT_EQ(MovesDouble(c.character), c.character == kNinja);
  }
  EXPECT_STREQ(kDoubleMoveNotice, " X2 ");
}

// The result is hp minus damage but at least 1: 451 - 450 is 1, and 450 - 450 is raised from 0 to
// 1.
TEST(DiceTest, PoisonNeverLeavesLessThanOneHp) {
  struct Case {
    int hp, damage, after;
  };
  const Case cases[] = {{3, 400, 1},   {500, 450, 50}, {451, 450, 1},
                        {450, 450, 1}, {100, 0, 100},  {1, 499, 1}};
  for (const Case& c : cases) EXPECT_EQ(PoisonedHp(c.hp, c.damage), c.after) << c.hp;
}

// Plays one whole move the way the screen does: start it, then ask for steps until a step is
// not a hop.
struct Walk {
  int hops = 0;
  MoveStep end = MoveStep::kNone;
};

Walk PlayMove(RunState& run, int face, int character) {
  StartMove(run, face, character);
  Walk walk;
  // The loop ends only because NextMoveStep eventually returns something other than a hop; that
  // last step is not counted.
  for (;;) {
    const MoveStep step = NextMoveStep(run);
    if (step != MoveStep::kHop) {
      walk.end = step;
      return walk;
    }
    ++walk.hops;
  }
}

TEST(DiceTest, MovesStopAtTheGoalAndScoreEverySquareThrown) {
  struct Case {
    const char* name;
    int level, startSquare, face, character;
    int hops, square;
    MoveStep end;
    int points;
  };
  // Level 1 has 10 squares. From square 8, face 4 throws 5 steps: 2 hops reach the goal, yet all 5
  // steps score 100 each, giving 500.
  const Case cases[] = {
      {"short of the goal", 1, 0, 2, kWarrior, 3, 3, MoveStep::kLanding, 300},
      {"past the goal", 1, 8, 4, kWarrior, 2, 10, MoveStep::kBossBattle, 500},
      {"exactly on the goal", 1, 8, 1, kWarrior, 2, 10, MoveStep::kBossBattle, 200},
      {"one short of the goal", 1, 8, 0, kWarrior, 1, 9, MoveStep::kLanding, 100},
      {"ninja doubles", 2, 4, 2, kNinja, 6, 10, MoveStep::kLanding, 600},
      {"ninja overshoots", 1, 9, 5, kNinja, 1, 10, MoveStep::kBossBattle, 1200},
      {"deep track", 10, 95, 5, kMonk, 5, 100, MoveStep::kBossBattle, 600},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RunState run;
    run.dungeonLevel = c.level;
    run.trackLength = TrackLength(c.level);
    run.squaresMoved = c.startSquare;
    // A non-zero start shows that the points are added to the total, while exploreScore starts
    // from 0.
    run.totalScore = 40;
    const Walk walk = PlayMove(run, c.face, c.character);
    EXPECT_EQ(walk.hops, c.hops);
    EXPECT_EQ(walk.end, c.end);
    EXPECT_EQ(run.squaresMoved, c.square);
    EXPECT_EQ(run.atGoal, c.end == MoveStep::kBossBattle);
    EXPECT_EQ(run.totalScore, 40 + c.points);
    EXPECT_EQ(run.exploreScore, c.points);
  }
}

TEST(DiceTest, MovesAddUpOverThrows) {
  RunState run;
  run.trackLength = 10;
  EXPECT_EQ(PlayMove(run, 3, kWarrior).end, MoveStep::kLanding);
  EXPECT_EQ(run.movePoints, 0);
  EXPECT_EQ(PlayMove(run, 3, kWarrior).end, MoveStep::kLanding);
  EXPECT_EQ(run.squaresMoved, 8);
  // Squares 4 and 8 are behind it, so only 2 of these 6 steps fit and 4 remain in movePoints. The
  // score is 400 + 400 + 600.
  EXPECT_EQ(PlayMove(run, 5, kWarrior).end, MoveStep::kBossBattle);
  // The squares beyond the goal are dropped, their points are not.
  EXPECT_EQ(run.movePoints, 4);
  EXPECT_EQ(run.totalScore, 1400);
  EXPECT_EQ(run.exploreScore, 1400);
}

}  // namespace
}  // namespace dd
