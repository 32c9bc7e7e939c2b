#pragma once

// A test that runs a fresh, empty scene on an engine of its own.

#include <gtest/gtest.h>

#include <memory>

#include "platform/engine/scene.h"
#include "support/engine_fixture.h"

namespace dd::testing {

class SceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    scene_ = Scene::Create("Test");
    h_.director.RunWithScene(scene_);
  }

  EngineHarness h_;
  std::shared_ptr<Scene> scene_;
};

}  // namespace dd::testing
