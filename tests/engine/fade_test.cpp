#include <gtest/gtest.h>

#include "platform/engine/action_interval.h"
#include "platform/engine/layer.h"
#include "platform/engine/scene.h"
#include "platform/engine/sprite.h"
#include "support/engine_fixture.h"

namespace dd {
namespace {

using testing::EngineHarness;

class CountingLayer : public Layer {
 public:
  CountingLayer() { SetTouchEnabled(true); }
  bool TouchBegan(Vec2) override {
    ++began;
    return true;
  }
  int began = 0;
};

struct FadeFixture : ::testing::Test {
  void SetUp() override {
    auto first = Scene::Create("Old");
    // Held here too, so its count can be read after its scene is gone.
    oldLayerHeld = std::make_shared<CountingLayer>();
    oldLayer = first->AddChild(oldLayerHeld);
    first->AddChild(Sprite::Create("old.png"));
    watchOld = first;
    h.director.RunWithScene(first);
    auto second = Scene::Create("New");
    newLayer = second->AddChild(std::make_shared<CountingLayer>());
    mover = second->AddChild(Sprite::Create("new.png"));
    mover->RunAction(MoveBy::Create(1.0f, {60, 0}));
    // Asked between frames: the fade begins at the end of the next step.
    h.director.ReplaceScene(second, 1.0f);
    h.Frames(1);
  }
  // The picture drawn and the darkness over it, in steps of 1/8.
  std::pair<std::string, int> Look() {
    const auto quads = h.Draw();
    return {quads.front().TextureName(), (quads.back().color.a + 16) / 32};
  }

  EngineHarness h;
  std::shared_ptr<CountingLayer> oldLayerHeld;
  CountingLayer* oldLayer = nullptr;
  CountingLayer* newLayer = nullptr;
  Sprite* mover = nullptr;
  std::weak_ptr<Scene> watchOld;
};

TEST_F(FadeFixture, OldSceneDarkensThenNewOneComesOutOfBlack) {
  EXPECT_TRUE(h.director.InTransition());
  EXPECT_EQ(h.director.RunningScene()->ClassName(), "New");
  EXPECT_EQ(Look(), (std::pair<std::string, int>{"old.png", 0}));
  h.Frames(15);  // a quarter of the way
  EXPECT_EQ(Look(), (std::pair<std::string, int>{"old.png", 4}));
  h.Frames(15);  // halfway: fully black
  EXPECT_EQ(h.Draw().back().color.a, 255);
  h.Frames(15);
  EXPECT_EQ(Look(), (std::pair<std::string, int>{"new.png", 4}));
  h.Frames(14);
  EXPECT_TRUE(h.director.InTransition());
  EXPECT_FALSE(watchOld.expired());
  h.Frames(1);
  EXPECT_FALSE(h.director.InTransition());
  EXPECT_TRUE(watchOld.expired());
  EXPECT_EQ(h.Draw().size(), 1u);  // no dark quad once the fade is over
}

TEST_F(FadeFixture, TouchesAreOffUntilTheFadeEnds) {
  h.Tap({10, 10});
  h.Frames(57);
  h.director.Touch(TouchPhase::kBegan, {10, 10});  // the last frame of the fade is still to come
  h.Frames(1);
  h.director.Touch(TouchPhase::kEnded, {10, 10});
  EXPECT_FALSE(h.director.InTransition());
  EXPECT_EQ(oldLayer->began, 0);
  EXPECT_EQ(newLayer->began, 0);
  h.Tap({10, 10});
  EXPECT_EQ(newLayer->began, 1);
}

TEST_F(FadeFixture, NewSceneRunsDuringTheFadeWhileTheOldOneIsFrozen) {
  h.Frames(30);
  EXPECT_NEAR(mover->Position().x, 30, 1e-3);
  EXPECT_FALSE(oldLayer->IsRunning());
}

TEST(Fade, ASecondReplacementDuringAFadeEndsTheFirstAtOnce) {
  EngineHarness h;
  auto a = Scene::Create("A");
  std::weak_ptr<Scene> watchA = a;
  h.director.RunWithScene(a);
  a.reset();
  h.director.ReplaceScene(Scene::Create("B"), 1.0f);
  h.Frames(10);
  h.director.ReplaceScene(Scene::Create("C"), 0.0f);
  h.Frames(1);
  EXPECT_TRUE(watchA.expired());
  EXPECT_FALSE(h.director.InTransition());
  EXPECT_EQ(h.director.RunningScene()->ClassName(), "C");
}

}  // namespace
}  // namespace dd
