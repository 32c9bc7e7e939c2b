// A frame step passes over subtrees with nothing to step. The count each node keeps of the
// nodes below it with work must follow every way work comes and goes, or a node would be
// skipped while it has work (or the whole tree walked for nothing); and the nodes that do step
// must keep their tree order.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/action_compose.h"
#include "platform/engine/action_instant.h"
#include "platform/engine/action_interval.h"
#include "platform/engine/scene.h"
#include "support/scene_test.h"

namespace dd {
namespace {

// Logs its per-frame update under its name.
class Logger final : public Node {
 public:
  Logger(std::string name, std::vector<std::string>* log) : name_(std::move(name)), log_(log) {}
  void Update(float) override { log_->push_back("U:" + name_); }
  const std::string& Name() const { return name_; }

 private:
  std::string name_;
  std::vector<std::string>* log_;
};

// scene ─ a ─ a1
//         ├ a2 ─ a2x
//         b ─ b1
class StepSkip : public testing::SceneTest {
 public:
  void SetUp() override {
    SceneTest::SetUp();
    log.clear();
    watched.clear();
    a = Add(scene_.get(), "a");
    a1 = Add(a, "a1");
    a2 = Add(a, "a2");
    a2x = Add(a2, "a2x");
    b = Add(scene_.get(), "b");
    b1 = Add(b, "b1");
  }

  void Frames(int n) { h_.Frames(n); }

  Logger* Add(Node* parent, const char* name) {
    return parent->AddChild(std::make_shared<Logger>(name, &log));
  }

  void Tick(Node* n, const std::string& name) {
    n->Schedule(
        "tick", [this, name](float) { log.push_back("T:" + name); }, 0.001f);
  }

  // What the count should be, from what each node says it runs. The tests use only the timer
  // keys "tick" and "once".
  static int Expected(const Node& n) {
    const bool own = n.NumberOfRunningActions() > 0 || n.IsScheduled("tick") ||
                     n.IsScheduled("once") || n.UpdateScheduled();
    int below = own ? 1 : 0;
    for (const auto& c : n.Children()) below += Expected(*c);
    return below;
  }

  // Every node of the tree, and any taken off it that the test still watches.
  void ExpectCountsMatch(const std::string& when) {
    std::function<void(const Node&)> check = [&](const Node& n) {
      const auto* logger = dynamic_cast<const Logger*>(&n);
      EXPECT_EQ(n.NodesWithWorkBelow(), Expected(n))
          << when << ": " << (logger ? logger->Name() : "scene");
      for (const auto& c : n.Children()) check(*c);
    };
    check(*scene_);
    for (const auto& w : watched) {
      if (auto n = w.lock()) check(*n);
    }
  }

  std::vector<std::string> log;
  std::vector<std::weak_ptr<Node>> watched;
  Logger *a = nullptr, *a1 = nullptr, *a2 = nullptr, *a2x = nullptr, *b = nullptr, *b1 = nullptr;
};

TEST_F(StepSkip, TheCountsFollowWorkComingAndGoingEveryWay) {
  struct Case {
    const char* what;
    std::function<void(StepSkip&)> change;
  };
  const Case cases[] = {
      {"an action deep down, run to its end",
       [](StepSkip& t) { t.a2x->RunAction(DelayTime::Create(0.05f)); }},
      {"a timer that fires once",
       [](StepSkip& t) {
         t.b1->ScheduleOnce(
             "once", [](float) {}, 0.02f);
       }},
      {"a repeating timer, then unscheduled",
       [](StepSkip& t) {
         t.Tick(t.a1, "a1");
         t.Frames(2);
         t.ExpectCountsMatch("ticking");
         t.a1->Unschedule("tick");
       }},
      {"every timer cleared",
       [](StepSkip& t) {
         t.Tick(t.a, "a");
         t.a->ScheduleOnce(
             "once", [](float) {}, 5.0f);
         t.a->UnscheduleAllTimers();
       }},
      {"the update on and off",
       [](StepSkip& t) {
         t.a2->ScheduleUpdate();
         t.Frames(1);
         t.ExpectCountsMatch("updating");
         t.a2->UnscheduleUpdate();
       }},
      {"a subtree that already has work is added",
       [](StepSkip& t) {
         auto branch = Node::Create();
         branch->AddChild(Node::Create())->RunAction(DelayTime::Create(1.0f));
         branch->ScheduleUpdate();
         t.b1->AddChild(std::move(branch));
       }},
      {"a subtree with work is removed and cleaned up",
       [](StepSkip& t) {
         t.a2x->RunAction(DelayTime::Create(1.0f));
         t.Tick(t.a2, "a2");
         t.watched.push_back(t.a2->weak_from_this());
         t.a2->RemoveFromParent();
       }},
      {"a subtree with work moves elsewhere without clean-up",
       [](StepSkip& t) {
         t.a2x->RunAction(DelayTime::Create(1.0f));
         NodePtr kept = t.a2->shared_from_this();
         t.a2->RemoveFromParent(false);
         t.ExpectCountsMatch("off the tree");
         t.b->AddChild(std::move(kept));
       }},
      {"a node removes itself at the end of its sequence",
       [](StepSkip& t) {
         t.a2x->RunAction(Sequence::Create({DelayTime::Create(0.02f), RemoveSelf::Create()}));
       }},
      {"a call-back stops every action of its node and of another",
       [](StepSkip& t) {
         t.b1->RunAction(DelayTime::Create(1.0f));
         t.a1->RunAction(
             Sequence::Create({DelayTime::Create(0.02f), CallFuncN::Create([&t](Node* n) {
                                 n->StopAllActions();
                                 t.b1->StopAllActions();
                               })}));
       }},
      {"a timer removes its own parent",
       [](StepSkip& t) {
         t.watched.push_back(t.a2->weak_from_this());
         t.a2x->ScheduleOnce(
             "once", [&t](float) { t.a2->RemoveFromParent(); }, 0.02f);
         t.Tick(t.a2x, "a2x");
       }},
  };
  for (const Case& c : cases) {
    SetUp();
    c.change(*this);
    ExpectCountsMatch(std::string(c.what) + ", at once");
    for (int frame = 1; frame <= 6; ++frame) {
      h_.Frames(1);
      ExpectCountsMatch(std::string(c.what) + ", frame " + std::to_string(frame));
    }
  }
}

TEST_F(StepSkip, NodesWithWorkStepInTreeOrderTimersThenActionsThenUpdates) {
  Tick(b1, "b1");
  Tick(a2x, "a2x");
  Tick(a, "a");
  b->RunAction(RepeatForever::Create(CallFunc::Create([this] { log.push_back("A:b"); })));
  a2->RunAction(RepeatForever::Create(CallFunc::Create([this] { log.push_back("A:a2"); })));
  b1->ScheduleUpdate();
  a1->ScheduleUpdate();
  h_.Frames(1);
  log.clear();
  h_.Frames(1);
  EXPECT_EQ(log, (std::vector<std::string>{"T:a", "T:a2x", "T:b1", "A:a2", "A:b", "U:a1", "U:b1"}));

  // Work given during a step to a node in a subtree passed over waits for the next frame.
  log.clear();
  a->UnscheduleAllTimers();
  b1->ScheduleOnce(
      "once", [this](float) { Tick(a1, "a1"); }, 0.001f);
  h_.Frames(1);
  EXPECT_EQ(log, (std::vector<std::string>{"T:a2x", "T:b1", "A:a2", "A:b", "U:a1", "U:b1"}));
  log.clear();
  h_.Frames(1);
  EXPECT_EQ(log,
            (std::vector<std::string>{"T:a1", "T:a2x", "T:b1", "A:a2", "A:b", "U:a1", "U:b1"}));
}

}  // namespace
}  // namespace dd
