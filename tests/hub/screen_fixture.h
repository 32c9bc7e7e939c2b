#pragma once

// One screen of the game on the headless director (the whole-game harness: fake pictures, a real
// settings file in a temporary folder, recorded sound and host calls), with scripted draws and
// helpers to find the screen's layer and touch its nodes.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/engine/engine.h"
#include "platform/random.h"
#include "platform/services.h"
#include "support/game_fixture.h"

namespace dd::test {

class ScreenTest : public ::testing::Test {
 protected:
  ScreenTest() { Platform().rng = &rng; }

  void Run(std::shared_ptr<Scene> scene) { engine.director.RunWithScene(std::move(scene)); }
  std::string SceneName() const { return game.SceneName(); }
  std::int64_t Now() const { return game.clock.NowSeconds(); }

  // The layer of the running scene, as the screen's class.
  template <class T>
  T* Screen() const {
    return game.Screen<T>();
  }

  // Where a node's centre is in window points.
  static Vec2 WindowPoint(const Node* node) { return dd::testing::GameHarness::WindowCentre(node); }
  void Tap(Vec2 p) { engine.Tap(p); }
  void Tap(const Node* node) { engine.Tap(WindowPoint(node)); }

  dd::testing::GameHarness game;
  dd::testing::EngineHarness& engine = *game.engine;
  std::unique_ptr<SettingsStore>& store = game.store;
  CallLog& calls = game.calls;
  ScriptedRng rng;
};

}  // namespace dd::test
