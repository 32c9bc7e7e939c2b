// The window's beat: every frame while anything moves, asleep until the next timer while
// nothing does, with the game's timers keeping their rate either way.

#include "platform/sdl/frame_pacer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "platform/engine/action_interval.h"
#include "platform/engine/scene.h"
#include "support/scene_test.h"

namespace dd {
namespace {

class FramePacing : public testing::SceneTest {
 protected:
  // The window loop on a clock of its own: each wait is slept in full, unless an event comes
  // at `eventAt`, which then runs `event`.
  void RunUntil(double end, bool mayRest = true, double eventAt = -1.0,
                const std::function<void()>& event = nullptr) {
    while (now_ < end) {
      bool stepped = pacer_.CatchUp(now_);
      if (event && eventAt >= 0.0 && now_ >= eventAt) {
        event();
        eventAt = -1.0;
      }
      if (pacer_.Due(now_)) {
        pacer_.Step(now_);
        stepped = true;
      }
      if (stepped && h_.director.NeedsRedraw()) h_.Draw();
      double wait = pacer_.SecondsToWait(now_, mayRest);
      if (eventAt >= 0.0 && now_ + wait > eventAt) wait = eventAt - now_;
      now_ += std::max(wait, 1e-4);
      ++wakeUps_;
    }
  }

  double now_ = 100.0;
  FramePacer pacer_{h_.director, now_};
  int wakeUps_ = 0;
};

TEST_F(FramePacing, AStillScreenSleepsFromTimerToTimerAndItsTimersKeepTheirRate) {
  int fires = 0;
  scene_->Schedule(
      "half a second", [&](float) { ++fires; }, 0.5f);
  RunUntil(now_ + 10.0);
  // As sixty frames a second would have it.
  EXPECT_EQ(fires, 20);
  EXPECT_GE(h_.director.FrameCount(), 598);
  EXPECT_LT(wakeUps_, 60) << "a wake-up per timer, not per frame";
}

TEST_F(FramePacing, AnythingMovingOrACallerThatMayNotRestKeepsTheBeatOfAFrame) {
  struct Case {
    const char* what;
    bool moving;
    bool mayRest;
  };
  const Case cases[] = {{"an action runs", true, true},
                        {"the caller keeps the beat", false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Node* node = scene_->AddChild(Node::Create());
    if (c.moving) node->RunAction(MoveBy::Create(5.0f, {100, 0}));
    wakeUps_ = 0;
    const double start = now_;
    RunUntil(now_ + 2.0, c.mayRest);
    EXPECT_NEAR(wakeUps_, 120, 2);
    EXPECT_NEAR(node->Position().x, c.moving ? 100.0f * (now_ - start) / 5.0f : 0.0f, 1.0f);
    node->RemoveFromParent();
  }
}

TEST_F(FramePacing, AnEventInASleepCatchesUpFirstAndTheNextFrameComesWithinAFrame) {
  int fires = 0;
  scene_->Schedule(
      "second", [&](float) { ++fires; }, 1.0f);
  Node* node = scene_->AddChild(Node::Create());
  int firesAtTheTouch = -1;
  RunUntil(now_ + 2.5, true, now_ + 2.5 - 1e-3, [&] {
    firesAtTheTouch = fires;
    node->RunAction(MoveBy::Create(1.0f, {60, 0}));
  });
  EXPECT_EQ(firesAtTheTouch, 2) << "the timer had fired at 1 s and 2 s before the touch";
  // The action begins moving on the next frame, not at the next timer.
  RunUntil(now_ + 2.0 / 60.0);
  EXPECT_GT(node->Position().x, 0.0f);
}

}  // namespace
}  // namespace dd
