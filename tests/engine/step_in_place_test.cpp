// A node's actions and timers step in place; what a call-back does to the list while it steps
// (stopping, starting, unscheduling, clearing) must neither skip nor repeat anyone.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/engine/action.h"
#include "platform/engine/scene.h"
#include "support/scene_test.h"

namespace dd {
namespace {

// An action that never ends, counts its steps and, on its second, runs its hook.
class Probe final : public Action {
 public:
  // The 100 seconds far outlast the four frames of a case, so a probe leaves its node's list only
  // when something takes it off. The counter is borrowed and must outlive the probe's last step.
  Probe(int* steps, std::function<void()> onSecondStep)
      : Action(100.0f), steps_(steps), onSecondStep_(std::move(onSecondStep)) {}
  void Step(float dt) override {
    Action::Step(dt);
    // The count goes up before the hook runs, and testing for exactly 2 runs the hook once. The
    // hook may stop this very action, so the action has to stay alive until Step returns.
    if (++*steps_ == 2 && onSecondStep_) onSecondStep_();
  }
  void Update(float) override {}
  // A clone adds to the same counter as its original.
  ActionPtr Clone() const override { return std::make_shared<Probe>(steps_, onSecondStep_); }

 private:
  int* steps_;
  std::function<void()> onSecondStep_;
};

// node_ is only a parent; each case hangs a node of its own below it and takes it off at the end.
class StepInPlace : public testing::SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    node_ = scene_->AddChild(Node::Create());
  }
  Node* node_ = nullptr;
};

TEST_F(StepInPlace, ActionsChangedWhileTheyStepEachStepOnceAFrameUntilStopped) {
  struct Case {
    const char* what;
    // What b does on its second step (frame 2); a, b and c run in that order.
    std::function<void(Node&, std::map<char, Action*>&, int* dSteps)> onB;
    // Steps expected after four frames. When b acts in frame 2, a has already stepped in that
    // frame and c has not, so stopping them leaves a at 2 and c at 1. An action started then first
    // steps in frame 3 and reaches 2.
    int a, b, c, d;
    // Actions still on the node after the fourth frame.
    std::size_t running;
  };
  const Case cases[] = {
      {"nothing", nullptr, 4, 4, 4, 0, 3},
      {"stops the one after it", [](Node& n, auto& p, int*) { n.StopAction(p['c']); }, 4, 4, 1, 0,
       2},
      {"stops the one before it", [](Node& n, auto& p, int*) { n.StopAction(p['a']); }, 2, 4, 4, 0,
       2},
      {"stops itself", [](Node& n, auto& p, int*) { n.StopAction(p['b']); }, 4, 2, 4, 0, 2},
      {"stops them all", [](Node& n, auto&, int*) { n.StopAllActions(); }, 2, 2, 1, 0, 0},
      {"starts another, which waits for the next frame",
       [](Node& n, auto&, int* d) { n.RunAction(std::make_shared<Probe>(d, nullptr)); }, 4, 4, 4, 2,
       4},
      {"stops all and starts another",
       [](Node& n, auto&, int* d) {
         n.StopAllActions();
         // The new action must survive the clearing just before it, so d is the one left running.
         n.RunAction(std::make_shared<Probe>(d, nullptr));
       },
       2, 2, 1, 2, 1},
      {"stops the first and runs it again",
       [](Node& n, auto& p, int*) {
         // Holds the action across the stop, which may drop the node's own reference; the raw
         // pointer in the map would not keep it alive.
         const ActionPtr a = p['a']->shared_from_this();
         n.StopAction(a.get());
         // The action goes back on the list in the same frame it has already stepped in. A total
         // of 4 shows that frame 2 neither stepped it twice nor cost it frame 3.
         n.RunAction(a);
       },
       4, 4, 4, 0, 3},
      {"removes the node", [](Node& n, auto&, int*) { n.RemoveFromParent(); }, 2, 2, 1, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto holder = Node::Create();
    // The local holder keeps a share in the node, so the raw pointer can still be read after the
    // case that removes the node from the tree.
    Node* node = node_->AddChild(holder);
    std::map<char, int> steps{{'a', 0}, {'b', 0}, {'c', 0}, {'d', 0}};
    std::map<char, Action*> probes;
    for (char name : {'a', 'b', 'c'}) {
      std::function<void()> hook;
      if (name == 'b' && c.onB) {
        // The map is captured by reference because it is still being filled here; by the second
        // frame it holds all three probes.
        hook = [&, node] { c.onB(*node, probes, &steps['d']); };
      }
      probes[name] = node->RunAction(std::make_shared<Probe>(&steps[name], hook));
    }
    h_.Frames(4);
    EXPECT_EQ(steps['a'], c.a);
    EXPECT_EQ(steps['b'], c.b);
    EXPECT_EQ(steps['c'], c.c);
    EXPECT_EQ(steps['d'], c.d);
    EXPECT_EQ(node->NumberOfRunningActions(), c.running);
    node->RemoveFromParent();
  }
}

TEST_F(StepInPlace, TimersChangedWhileTheyFireEachFireOnceAFrameUntilUnscheduled) {
  struct Case {
    const char* what;
    // What b does when it fires the second time (frame 2); a, b and c fire in that order.
    std::function<void(Node&, std::map<std::string, int>&)> onB;
    // Fires expected after four frames, counted as in the action test. newB counts the call-back
    // that takes over key "b", apart from the old one.
    int a, b, c, d, newB;
  };
  const Case cases[] = {
      {"nothing", nullptr, 4, 4, 4, 0, 0},
      {"unschedules the one after it", [](Node& n, auto&) { n.Unschedule("c"); }, 4, 4, 1, 0, 0},
      {"unschedules the one before it", [](Node& n, auto&) { n.Unschedule("a"); }, 2, 4, 4, 0, 0},
      {"unschedules itself", [](Node& n, auto&) { n.Unschedule("b"); }, 4, 2, 4, 0, 0},
      {"clears them all", [](Node& n, auto&) { n.UnscheduleAllTimers(); }, 2, 2, 1, 0, 0},
      {"schedules another, which waits for the next frame",
       [](Node& n, auto& fires) {
         n.Schedule(
             "d", [&fires](float) { ++fires["d"]; }, 0.0f);
       },
       4, 4, 4, 2, 0},
      {"schedules its own key with a new call-back",
       [](Node& n, auto& fires) {
         // The key's call-back is replaced while it is running. The old one stops at 2, and the
         // new one waits for frame 3 and also reaches 2.
         n.Schedule(
             "b", [&fires](float) { ++fires["new b"]; }, 0.0f);
       },
       4, 2, 4, 0, 2},
      {"unschedules itself and schedules its key afresh",
       [](Node& n, auto& fires) {
         // Freeing the key first must give the same counts as replacing it directly.
         n.Unschedule("b");
         n.Schedule(
             "b", [&fires](float) { ++fires["new b"]; }, 0.0f);
       },
       4, 2, 4, 0, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Node* node = node_->AddChild(Node::Create());
    std::map<std::string, int> fires;
    // A capture too big to sit inside the call-back object: freeing it mid-call would show.
    const std::string padding(64, 'x');
    for (const char* name : {"a", "b", "c"}) {
      // An interval of 0 makes the timer fire once on each frame.
      node->Schedule(
          name,
          [&, node, name = std::string(name), padding](float) {
            if (++fires[name] == 2 && name == "b" && c.onB) c.onB(*node, fires);
            // Read after the hook, when b may already have unscheduled or replaced the timer that
            // owns this capture.
            EXPECT_EQ(padding.size(), 64u);
          },
          0.0f);
    }
    h_.Frames(4);
    EXPECT_EQ(fires["a"], c.a);
    EXPECT_EQ(fires["b"], c.b);
    EXPECT_EQ(fires["c"], c.c);
    EXPECT_EQ(fires["d"], c.d);
    EXPECT_EQ(fires["new b"], c.newB);
    // The call-backs refer to this pass's local map, so the node leaves the stepped tree before
    // the map goes.
    node->RemoveFromParent();
  }
}

}  // namespace
}  // namespace dd
