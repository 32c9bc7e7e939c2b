/*
 * Checks two rules of the director's frame loop: a scene swap asked for during a step waits until
 * that step is over, and a pause stops both the timers and the frame count.
 */
#include <gtest/gtest.h>

#include "platform/engine/layer.h"
#include "platform/engine/scene.h"
#include "platform/engine/sprite.h"
#include "support/engine_fixture.h"

namespace dd {
namespace {

using testing::EngineHarness;

TEST(Director, ReplacementAskedDuringAStepTakesEffectAfterIt) {
  EngineHarness h;
  auto first = Scene::Create("First");
  h.director.RunWithScene(first);
  std::weak_ptr<Scene> watchFirst = first;
  Scene* firstRaw = first.get();
  bool replaced = false;
  bool sawNewSceneInSameStep = true;
  first->Schedule(
      "go",
      [&](float) {
        h.director.ReplaceScene(Scene::Create("Second"), 0.0f);
        replaced = true;
        sawNewSceneInSameStep = h.director.RunningScene() != firstRaw;
      },
      0.0f);
  // Gives up the test's own reference; while it was held, watchFirst could not expire after the
  // swap.
  first.reset();
  h.Frames(1);
  EXPECT_TRUE(replaced);
  EXPECT_FALSE(sawNewSceneInSameStep);
  EXPECT_EQ(h.director.RunningScene()->ClassName(), "Second");
  EXPECT_TRUE(watchFirst.expired());
  EXPECT_FALSE(h.director.InTransition());
}

TEST(Director, PauseStopsTheWholeFrameLoop) {
  EngineHarness h;
  auto scene = Scene::Create("S");
  h.director.RunWithScene(scene);
  int fired = 0;
  scene->Schedule(
      "tick", [&](float) { ++fired; }, 0.0f);
  h.Frames(2);
  EXPECT_EQ(fired, 2);
  h.director.Pause();
  h.Frames(10);
  EXPECT_EQ(fired, 2);
  EXPECT_EQ(h.director.FrameCount(), 2);
  h.director.Resume();
  // The ten paused frames are not made up: one frame after resuming adds one firing.
  h.Frames(1);
  EXPECT_EQ(fired, 3);
}

}  // namespace
}  // namespace dd
