/*
 * Pins down on which frame a callback, timer or finished action comes, and what happens to time
 * left over when a part ends inside a frame. The tests put actions and timers on nodes of the
 * fixture's scene, step a known number of frames and compare frame numbers, counts or positions.
 * Others cover lifetime: nodes removed and timers unscheduled from their own callbacks, one action
 * run on two nodes, and actions given to a node outside the scene. Callbacks write to captured
 * locals, so they must have run out or been stopped before those locals go.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/action_compose.h"
#include "platform/engine/action_instant.h"
#include "platform/engine/action_interval.h"
#include "platform/engine/scene.h"
#include "platform/engine/sprite.h"
#include "support/scene_test.h"

namespace dd {
namespace {

class ActionTiming : public testing::SceneTest {
 protected:
  void SetUp() override {
    // The base set-up goes first: the next line needs scene_.
    SceneTest::SetUp();
    node_ = scene_->AddChild(Node::Create());
  }
  // Inside a callback this already counts the frame being run, so a zero delay fires at base + 1.
  long Frame() const { return h_.director.FrameCount(); }

  // Borrowed from the scene, which holds the node as a child.
  Node* node_ = nullptr;
};

TEST_F(ActionTiming, SequenceCallbackFiresOnTheFrameItsTimeIsReached) {
  struct Case {
    float delay;
    long frame;
  };
  // Started between frames: frame n has run n / 60 s of it.
  const Case cases[] = {{0.0f, 1}, {0.1f, 6}, {0.5f, 30}, {0.7f, 42}, {1.0f, 60}, {2.6f, 156}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.delay);
    // The count runs on from case to case, so each one measures from its own start.
    const long base = Frame();
    long firedAt = -1;
    node_->RunAction(Sequence::Create(
        {DelayTime::Create(c.delay), CallFunc::Create([&] { firedAt = Frame(); })}));
    // Longer than the longest case (2.6 × 60 = 156 frames), so the sequence is over before firedAt
    // goes out of scope.
    h_.Frames(200);
    EXPECT_EQ(firedAt - base, c.frame);
  }
}

TEST_F(ActionTiming, ChainStartedInsideAStepBeginsOnTheNextFrame) {
  // A call-back that starts the next timed part of a sequence (as the game's chains do) gives the
  // same total time as one long sequence.
  long secondAt = -1;
  node_->RunAction(Sequence::Create(
      {DelayTime::Create(0.5f), CallFunc::Create([&] {
         node_->RunAction(Sequence::Create(
             {DelayTime::Create(0.5f), CallFunc::Create([&] { secondAt = Frame(); })}));
       })}));
  h_.Frames(100);
  // The first callback comes on frame 30 and the inner delay takes frames 31 to 60. Had the new
  // sequence also been stepped on frame 30, this would be 59.
  EXPECT_EQ(secondAt, 60);
}

TEST_F(ActionTiming, LeftoverTimeCarriesIntoTheNextPart) {
  node_->RunAction(
      Sequence::Create({MoveBy::Create(0.25f, {100, 0}), MoveBy::Create(0.25f, {0, 100})}));
  // The third step runs from 0.2 to 0.3 s and crosses the boundary at 0.25 s. The 0.05 s left over
  // moves the second part by 0.05 / 0.25 × 100 = 20.
  for (int i = 0; i < 3; ++i) h_.director.Step(0.1f);
  EXPECT_NEAR(node_->Position().x, 100, 1e-3);
  EXPECT_NEAR(node_->Position().y, 20, 1e-3);  // 0.05 s into the second part
}

TEST_F(ActionTiming, RepeatForeverKeepsItsPhase) {
  // 0.03 s rounds at 60 frames a second: 33 full rounds in one second. A loop that lost the
  // time left over at each round end would manage one round every other frame (30).
  int rounds = 0;
  node_->RunAction(RepeatForever::Create(
      Sequence::Create({DelayTime::Create(0.03f), CallFunc::Create([&] { ++rounds; })})));
  h_.Frames(60);
  EXPECT_EQ(rounds, 33);
  // And it never drifts over a long run.
  h_.Frames(60 * 99);
  // 60 + 5940 frames make 100 s, and 100 / 0.03 = 3333.3 rounds.
  EXPECT_EQ(rounds, 3333);
}

TEST_F(ActionTiming, RepeatAndSpawnLastTheirFullTime) {
  long repeatDone = -1, spawnDone = -1;
  node_->RunAction(Sequence::Create({Repeat::Create(MoveBy::Create(0.1f, {10, 0}), 3),
                                     CallFunc::Create([&] { repeatDone = Frame(); })}));
  Node* other = scene_->AddChild(Node::Create());
  other->RunAction(
      Sequence::Create({Spawn::Create({ScaleTo::Create(0.2f, 2.0f), FadeOut::Create(0.5f)}),
                        CallFunc::Create([&] { spawnDone = Frame(); })}));
  h_.Frames(18);
  EXPECT_EQ(repeatDone, 18);
  // Each round moves on from where the last one ended: 3 × 10.
  EXPECT_NEAR(node_->Position().x, 30, 1e-3);
  EXPECT_FLOAT_EQ(other->ScaleX(), 2.0f);  // the short part finished at 0.2 s
  EXPECT_GT(other->Opacity(), 0);
  // Up to frame 30, or 0.5 s: a spawn lasts as long as its longest part, and the sequence waits
  // for it.
  h_.Frames(12);
  EXPECT_EQ(spawnDone, 30);
  EXPECT_EQ(other->Opacity(), 0);
}

// Timers do not catch up as a repeated action does: 0.03 s gives 30 firings a second here against
// 33 rounds there, and 0.001 s still fires just once a frame.
TEST_F(ActionTiming, TimersFireAtMostOnceAFrameAtOrAfterTheirInterval) {
  struct Case {
    float interval;
    int firesIn60Frames;
  };
  // Counted from the last firing: a 0.03 s timer waits two frames each time.
  const Case cases[] = {{0.001f, 60}, {1.0f / 60.0f, 60}, {0.03f, 30}, {0.05f, 20}, {5.0f, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.interval);
    int fires = 0;
    node_->Schedule(
        "t", [&](float) { ++fires; }, c.interval);
    h_.Frames(60);
    // The next case uses the same key, and the callback refers to this round's fires.
    node_->Unschedule("t");
    EXPECT_EQ(fires, c.firesIn60Frames);
  }
}

TEST_F(ActionTiming, TimerMayUnscheduleItselfAndOnceTimersFireOnce) {
  int a = 0, once = 0;
  node_->Schedule(
      "a",
      [&](float) {
        if (++a == 3) node_->Unschedule("a");
      },
      0.0f);
  node_->ScheduleOnce(
      "once", [&](float) { ++once; }, 0.5f);
  h_.Frames(100);
  EXPECT_EQ(a, 3);
  EXPECT_EQ(once, 1);
  // A one-shot timer leaves the node's schedule by itself once it has fired.
  EXPECT_FALSE(node_->IsScheduled("once"));
}

TEST_F(ActionTiming, UpdateRunsEveryFrameAfterTimersAndActions) {
  struct Probe : Node {
    // Owned by the test and used without a check, so it must be set before the first frame.
    std::vector<std::string>* log;
    void Update(float) override { log->push_back("update"); }
  };
  std::vector<std::string> log;
  auto probe = std::make_shared<Probe>();
  probe->log = &log;
  Probe* p = scene_->AddChild(probe);
  p->ScheduleUpdate();
  p->Schedule(
      "timer", [&](float) { log.push_back("timer"); }, 0.0f);
  // The repeated action takes no time, yet it runs once a frame and does not loop within the step.
  p->RunAction(RepeatForever::Create(CallFunc::Create([&] { log.push_back("action"); })));
  h_.Frames(2);
  EXPECT_EQ(log,
            (std::vector<std::string>{"timer", "action", "update", "timer", "action", "update"}));
}

TEST_F(ActionTiming, NodeRemovedInItsOwnCallbackIsFreedAfterTheStep) {
  std::weak_ptr<Node> watch;
  bool later = false;
  Sprite* s = scene_->AddChild(Sprite::Create("a.png"));
  // Watches the node without keeping it alive, so expiry shows when the last owner let go.
  watch = s->shared_from_this();
  s->RunAction(Sequence::Create({DelayTime::Create(0.1f), CallFuncN::Create([&](Node* self) {
                                   self->RemoveFromParent();
                                   // Still safe to touch until the step ends.
                                   self->SetPosition(1, 2);
                                   EXPECT_FALSE(watch.expired());
                                 }),
                                 CallFunc::Create([&] { later = true; })}));
  // 0.1 s is reached on the sixth frame, the last one run, so the node must be gone as soon as
  // that step ends.
  h_.Frames(6);
  EXPECT_TRUE(watch.expired());
  EXPECT_FALSE(later);  // removal stopped the rest of its actions
}

TEST_F(ActionTiming, RemoveSelfStopsTheRestAndTimersOfARemovedNodeStop) {
  int ticks = 0;
  Node* n = scene_->AddChild(Node::Create());
  n->Schedule(
      "tick", [&](float) { ++ticks; }, 0.0f);
  bool after = false;
  n->RunAction(Sequence::Create(
      {DelayTime::Create(0.05f), RemoveSelf::Create(), CallFunc::Create([&] { after = true; })}));
  h_.Frames(10);
  EXPECT_FALSE(after);
  // The removal comes on frame 3 (0.05 s). Timers run before actions within a frame, so the third
  // tick still gets in.
  EXPECT_EQ(ticks, 3);
  EXPECT_TRUE(scene_->Children().size() == 1);
}

TEST_F(ActionTiming, SameActionRunOnTwoNodesRunsAsTwoCopies) {
  auto move = MoveBy::Create(0.1f, {10, 0});
  move->SetTag(5);
  Node* other = scene_->AddChild(Node::Create());
  // RunAction returns the running copy, not the action passed in, so each node has its own
  // progress and starting point.
  Action* first = node_->RunAction(move);
  Action* second = other->RunAction(move);
  EXPECT_NE(first, second);
  // The tag set on the original went along with the copy.
  EXPECT_EQ(other->GetActionByTag(5), second);
  h_.Frames(6);
  EXPECT_NEAR(node_->Position().x, 10, 1e-3);
  EXPECT_NEAR(other->Position().x, 10, 1e-3);
  // A finished action may be run again from where the node now is.
  node_->RunAction(move);
  h_.Frames(6);
  EXPECT_NEAR(node_->Position().x, 20, 1e-3);
}

TEST_F(ActionTiming, StopActionByTagLeavesTheOthers) {
  auto a = MoveBy::Create(1.0f, {60, 0});
  a->SetTag(1);
  auto b = RotateBy::Create(1.0f, 60);
  b->SetTag(2);
  node_->RunAction(a);
  node_->RunAction(b);
  h_.Frames(30);
  node_->StopActionByTag(1);
  h_.Frames(30);
  // Stopped halfway, the move leaves the node where it was, at 30 of 60, while the rotation goes
  // on to its end.
  EXPECT_NEAR(node_->Position().x, 30, 1e-2);
  EXPECT_NEAR(node_->Rotation(), 60, 1e-2);
  EXPECT_EQ(node_->NumberOfRunningActions(), 0u);
}

TEST_F(ActionTiming, ActionsWaitUntilTheirNodeIsOnTheRunningScene) {
  auto loose = Node::Create();
  loose->RunAction(MoveBy::Create(0.5f, {50, 0}));
  h_.Frames(30);
  // These 30 frames would have covered the whole move, but no time counts for a node outside the
  // scene.
  EXPECT_FLOAT_EQ(loose->Position().x, 0);
  scene_->AddChild(loose);
  h_.Frames(30);
  EXPECT_NEAR(loose->Position().x, 50, 1e-3);
}

}  // namespace
}  // namespace dd
