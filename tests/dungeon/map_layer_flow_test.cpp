/*
 * Each test scripts the random draws, starts a run, taps the screen and lets simulated time pass,
 * then reads the run's state, the nodes on the stage and the sound log. Draws are queued in the
 * order the walk asks for them: the face, the landing square, then what an event needs. The waits
 * add up the walk's own timing, 0.5 s of flight, 1.0 s before the first hop and 0.7 s a hop, plus
 * a small margin. Global hero data goes in before StartRun, run fields are changed after it.
 */
#include <gtest/gtest.h>

#include <string>

#include "dungeon/walk_fixture.h"

namespace dd {
namespace {

// Tags under which the layer hangs these nodes on the stage. A lookup that gives null is how the
// tests see that a node has gone.
constexpr int kNoticeTag = 16;
constexpr int kEventPictureTag = 17;
constexpr int kHunchbackTag = 18;

TEST_F(WalkTest, SceneCarriesTheRunOfTheRecord) {
  // Set before StartRun, because the run takes its track length and purse from here as it begins.
  g_Info.dungeonLv = 4;
  g_Info.money = 321;
  StartRun();
  EXPECT_EQ(static_cast<Scene*>(harness.director.RunningScene())->ClassName(), "MapLayer");
  EXPECT_EQ(layer->run.trackLength, 40);
  EXPECT_EQ(layer->run.runMoney, 321);
  ASSERT_NE(layer->hero, nullptr);
  EXPECT_EQ(layer->hero->hp, 250);
  EXPECT_EQ(layer->run.maxHp, 250);
  EXPECT_EQ(layer->run.baseAtk, 15);
  EXPECT_TRUE(layer->TouchEnabled());
  EXPECT_EQ(rng.Seeds(), 1);
  EXPECT_EQ(rng.LastSeed(), 1000000);
  EXPECT_EQ(layer->RunStateJson()["hp"], 250);
}

TEST_F(WalkTest, ThrowHopsThenLandsAndHandsTheDieBack) {
  rng.Push(2);     // three squares
  rng.Push(7000);  // nothing on the landing square
  StartRun();
  Tap(kAction);
  EXPECT_TRUE(layer->run.diceBusy);
  EXPECT_FALSE(layer->TouchEnabled());
  EXPECT_EQ(log.Count("effect se_dice_roll.wav"), 1);

  // The flight lasts 0.5 s, so 0.45 s is just short of it and the next 0.1 s carries the test past
  // its end.
  harness.Wait(0.45);
  EXPECT_EQ(rng.Used(), 0u) << "the face is drawn when the flight ends";
  harness.Wait(0.1);
  EXPECT_EQ(rng.Used(), 1u);
  EXPECT_EQ(layer->run.squaresMoved, 0);

  harness.Wait(1.0);
  EXPECT_EQ(layer->run.squaresMoved, 1) << "the first hop counts as it starts";
  // The score comes for the whole throw at once, 3 squares at 100 each, while only one hop has
  // been counted.
  EXPECT_EQ(layer->run.totalScore, 300);
  // Hops start at about 1.5, 2.2 and 2.9 s. The clock now stands at 2.95 s, so the third has been
  // counted, but it plays on until 3.6 s; the next check, at 3.5 s, falls inside it.
  harness.Wait(1.4);
  EXPECT_EQ(layer->run.squaresMoved, 3);
  harness.Wait(0.55);
  EXPECT_EQ(rng.Used(), 1u) << "no landing before the last hop has played";
  EXPECT_FALSE(layer->TouchEnabled());

  harness.Wait(0.15);
  EXPECT_EQ(rng.Used(), 2u);
  EXPECT_FALSE(layer->run.diceBusy);
  EXPECT_TRUE(layer->TouchEnabled());
  EXPECT_EQ(rng.Overruns(), 0u);

  // The bar has caught up with the walk.
  harness.Wait(0.5);
  // 3 squares of a 10 square track scale the bar to 0.3. It moves after the landing, hence the
  // extra wait.
  EXPECT_NEAR(layer->progressBar->ScaleX(), 0.3f, 1e-3);
}

TEST_F(WalkTest, OpenBagKeepsTheDieStill) {
  rng.Push(0);
  rng.Push(7000);
  StartRun();
  Tap(kBag);
  EXPECT_TRUE(layer->run.bagOpen);
  EXPECT_TRUE(layer->bag->Visible());
  Tap(kAction);
  EXPECT_FALSE(layer->run.diceBusy);
  EXPECT_TRUE(layer->TouchEnabled());
  harness.Wait(2.0);
  // No face drawn after two seconds shows that the tap was dropped, not kept until the bag closes.
  EXPECT_EQ(rng.Used(), 0u);

  Tap(kBag);
  EXPECT_FALSE(layer->run.bagOpen);
  EXPECT_FALSE(layer->bag->Visible());
  Tap(kAction);
  EXPECT_TRUE(layer->run.diceBusy);
}

TEST_F(WalkTest, PressOnTheButtonThrowsWhereverItIsReleased) {
  StartRun();
  harness.director.Touch(TouchPhase::kBegan, kAction);
  harness.Frames(1);
  // The finger leaves the button a frame after the press, so only the place where the touch began
  // can have caused the throw.
  harness.director.Touch(TouchPhase::kMoved, kNowhere);
  harness.director.Touch(TouchPhase::kEnded, kNowhere);
  harness.Frames(1);
  EXPECT_TRUE(layer->run.diceBusy);
  // While the die is out, touches go nowhere.
  Tap(kBag);
  EXPECT_FALSE(layer->run.bagOpen);
}

TEST_F(WalkTest, ThrowPastTheGoalStopsOnTheLastSquare) {
  rng.Push(4);  // five squares from square 8 of 10
  StartRun();
  layer->run.squaresMoved = 8;
  // The bar keeps its own count of squares, so it is moved along with the walk to start from the
  // same place.
  layer->run.progressShown = 8;
  Tap(kAction);
  // Two hops reach the goal from square 8, so the wait covers two, not the five of the face.
  harness.Wait(0.5 + 1.0 + 2 * 0.7 + 0.2);
  EXPECT_EQ(layer->run.squaresMoved, 10);
  EXPECT_TRUE(layer->run.atGoal);
  // All five squares of the throw score, though only two are walked.
  EXPECT_EQ(layer->run.totalScore, 500);
  EXPECT_EQ(rng.Used(), 1u) << "the goal raises its battle without a landing draw";
  // This brings the clock to 5.1 s. Five hops would have ended at 5.0 s, so any left over from the
  // throw would show by now.
  harness.Wait(2.0);
  EXPECT_EQ(layer->run.squaresMoved, 10);
}

// The stage's text labels showing `text`.
int LabelsSaying(const Node& stage, const std::string& text) {
  // Only direct children are searched, and a child that is no label fails the cast and is passed
  // over.
  int found = 0;
  for (const NodePtr& child : stage.Children()) {
    const auto* label = dynamic_cast<const Label*>(child.get());
    if (label && label->String() == text) ++found;
  }
  return found;
}

TEST_F(WalkTest, NinjaWalksDouble) {
  g_Info.selectedChar = kNinja;
  g_Info.dungeonLv = 2;
  rng.Push(2);
  rng.Push(7000);
  StartRun();
  Tap(kAction);
  harness.Wait(0.45);
  EXPECT_EQ(LabelsSaying(*layer->stage, " X2 "), 0) << "the notice comes with the face";
  harness.Wait(0.15);
  EXPECT_EQ(rng.Used(), 1u);
  EXPECT_EQ(LabelsSaying(*layer->stage, " X2 "), 1);
  // The draw of 2 is a face of 3, doubled to 6 hops. They end at 1.5 + 4.2 = 5.7 s and the clock
  // reaches 5.8 s.
  harness.Wait(1.0 + 6 * 0.7);
  EXPECT_EQ(layer->run.squaresMoved, 6);
  EXPECT_EQ(layer->run.totalScore, 600);
  EXPECT_TRUE(layer->TouchEnabled());
}

TEST_F(WalkTest, PoisonCostsHpAtEveryThrowButNeverTheLast) {
  rng.Push(0);
  rng.Push(7000);
  StartRun();
  layer->run.poisoned = true;
  layer->run.poisonDamage = 400;
  layer->hero->hp = 3;
  Tap(kAction);
  // Damage of 400 against 3 HP leaves 1. The loss comes with the tap itself, before any waiting.
  EXPECT_EQ(layer->hero->hp, 1);
  EXPECT_EQ(log.Count("effect se_player_hit.wav"), 1);
}

TEST_F(WalkTest, EventNoticeHoldsTheDieUntilOk) {
  g_Info.dungeonLv = 3;
  rng.Push(0);     // one square
  rng.Push(4500);  // an instance event
  rng.Push(2500);  // the DEF buff
  rng.Push(7);     // +9 DEF
  StartRun();
  const int def = layer->hero->def;
  Tap(kAction);
  harness.Wait(0.5 + 1.0 + 0.7 + 0.05);
  // The face, the landing and the choice of buff are drawn by now. The size of the buff is drawn
  // later, once the picture has grown.
  EXPECT_EQ(rng.Used(), 3u);
  ASSERT_NE(layer->stage->GetChildByTag(kEventPictureTag), nullptr);
  EXPECT_EQ(log.Count("effect es_flash.wav"), 1);
  EXPECT_EQ(layer->hero->def, def) << "the buff lands when the picture has grown";

  harness.Wait(0.3);
  EXPECT_EQ(layer->hero->def, def + 9);
  EXPECT_EQ(rng.Used(), 4u);
  EXPECT_TRUE(layer->run.popupOpen);
  // The die is back, so it is the open notice alone that keeps touches off here.
  EXPECT_FALSE(layer->run.diceBusy);
  EXPECT_FALSE(layer->TouchEnabled());
  ASSERT_NE(layer->stage->GetChildByTag(kNoticeTag), nullptr);

  // The OK button stands at (250, 30) in the notice, which is centred at a third of the stage.
  Tap({(240 - 95 + 250) * 2.0f / 3.0f, (800 / 3.0f - 70 + 30) * 0.6f});
  EXPECT_FALSE(layer->run.popupOpen);
  EXPECT_TRUE(layer->TouchEnabled());
  // The flag falls with the tap; the nodes are looked for one frame later.
  harness.Frames(1);
  EXPECT_EQ(layer->stage->GetChildByTag(kNoticeTag), nullptr);
  EXPECT_EQ(layer->stage->GetChildByTag(kEventPictureTag), nullptr);
}

TEST_F(WalkTest, HunchbackPaysPerTapAndLeavesWithTheNextThrow) {
  g_Info.dungeonLv = 3;
  g_Info.money = 10;
  rng.Push(0);     // one square
  rng.Push(4500);  // an instance event
  rng.Push(8000);  // the hunchback
  rng.Push(99);    // it grows for ten seconds
  rng.Push(6);     // a tap: 7 gold
  rng.Push(9);     // a tap: 10 gold
  rng.Push(1);     // the next throw: two squares
  StartRun();
  Tap(kAction);
  harness.Wait(0.5 + 1.0 + 0.7 + 0.05);
  EXPECT_EQ(rng.Used(), 4u);
  ASSERT_NE(layer->stage->GetChildByTag(kHunchbackTag), nullptr);
  // Unlike a notice, the hunchback leaves touches on, so the walk can go on around it.
  EXPECT_TRUE(layer->TouchEnabled());
  EXPECT_FALSE(layer->run.diceBusy);

  harness.Wait(1.0);
  const Vec2 centre{160, 240};
  Tap(centre);
  Tap(centre);
  // 10 gold at the start plus 7 and 10 from the taps. The gain below leaves out the starting gold.
  EXPECT_EQ(layer->run.runMoney, 27);
  EXPECT_EQ(layer->run.moneyGained, 17);
  EXPECT_EQ(log.Count("effect se_money.wav"), 2);

  Tap(kAction);
  harness.Frames(1);
  EXPECT_EQ(layer->stage->GetChildByTag(kHunchbackTag), nullptr);
  // The next face is still undrawn a frame into the flight, so it is the throw, not the result,
  // that sends the hunchback away.
  EXPECT_EQ(rng.Used(), 6u);
}

TEST_F(WalkTest, HunchbackPaysWhileANoticeIsOpen) {
  g_Info.dungeonLv = 3;
  g_Info.bombs = 1;
  rng.Push(0);     // one square
  rng.Push(4500);  // an instance event
  rng.Push(8000);  // the hunchback
  rng.Push(99);    // it grows for ten seconds
  rng.Push(4);     // a tap: 5 gold
  StartRun();
  Tap(kAction);
  harness.Wait(0.5 + 1.0 + 0.7 + 0.05);
  ASSERT_NE(layer->stage->GetChildByTag(kHunchbackTag), nullptr);

  // A bomb off the battlefield is refused with a notice, which leaves the hunchback growing.
  Tap(kBag);
  const Vec2 bomb{285 * 2.0f / 3.0f, 503 * 0.6f};  // the third item of the bag
  Tap(bomb);
  ASSERT_TRUE(layer->run.popupOpen);
  ASSERT_NE(layer->stage->GetChildByTag(kNoticeTag), nullptr);
  Tap({160, 240});
  EXPECT_EQ(layer->run.runMoney, 5);
  EXPECT_EQ(layer->run.moneyGained, 5);
  EXPECT_EQ(log.Count("effect se_money.wav"), 1);
  EXPECT_TRUE(layer->run.popupOpen) << "the tap is the hunchback's, not the notice's";
  EXPECT_EQ(rng.Overruns(), 0u);
}

TEST_F(WalkTest, DripsEveryFiveSecondsOnAQuietWalk) {
  StartRun();
  harness.Wait(5.05);
  EXPECT_EQ(log.Count("effect es_dropping_water.wav"), 1);
  // The second drip would be due at about 10 s. The battle is on by then, so the count has to stay
  // at one.
  layer->run.inBattle = true;
  harness.Wait(5.0);
  EXPECT_EQ(log.Count("effect es_dropping_water.wav"), 1);
}

}  // namespace
}  // namespace dd

namespace dd {
namespace {

TEST_F(WalkTest, TrapCutsHpAndTheBarFollows) {
  g_Info.dungeonLv = 3;
  rng.Push(0);
  rng.Push(4500);
  rng.Push(500);  // the trap
  StartRun();
  Tap(kAction);
  harness.Wait(0.5 + 1.0 + 0.7 + 0.05);
  EXPECT_EQ(log.Count("effect se_player_hit.wav"), 1);
  harness.Wait(0.3);
  // The trap takes a tenth of the HP, 25 of 250. The bar then slides to 225 / 250 = 0.9 in width
  // and keeps its height.
  EXPECT_EQ(layer->hero->hp, 225);
  EXPECT_TRUE(layer->run.popupOpen);
  harness.Wait(0.4);
  EXPECT_NEAR(layer->hpBar->ScaleX(), 0.9f, 1e-3);
  EXPECT_FLOAT_EQ(layer->hpBar->ScaleY(), 0.5f);
  EXPECT_EQ(rng.Overruns(), 0u);
}

}  // namespace
}  // namespace dd
