#pragma once

// A game screen on the headless director with a real settings file in a temporary folder,
// recorded audio and host calls, a virtual clock and scripted draws, all installed as the
// platform's services for the test and restored afterwards.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/engine/engine.h"
#include "platform/headless/call_log.h"
#include "platform/headless/recording_audio.h"
#include "platform/headless/recording_host.h"
#include "platform/random.h"
#include "platform/services.h"
#include "platform/store/settings_store.h"
#include "state/info.h"
#include "support/engine_fixture.h"

namespace dd::test {

class ScreenTest : public ::testing::Test {
 protected:
  static constexpr std::int64_t kEpoch = 1700000000;

  void SetUp() override {
    char pattern[] = "/tmp/dd-screen-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir_ = pattern;
    OpenStore();
    saved_ = Platform();
    Platform().director = &engine.director;
    Platform().audio = &audio;
    Platform().host = &host;
    Platform().clock = &clock;
    Platform().rng = &rng;
    Platform().store = store.get();
    g_Info = Info();
  }

  void TearDown() override {
    Platform() = saved_;
    store.reset();
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
  }

  // Closes the settings file and opens it again, as a new launch would.
  void OpenStore() {
    store.reset();
    std::string error;
    store = SettingsStore::Open(dir_ + "/settings.db", &error);
    ASSERT_TRUE(store) << error;
    Platform().store = store.get();
  }

  void Run(std::shared_ptr<Scene> scene) { engine.director.RunWithScene(std::move(scene)); }

  std::string SceneName() const {
    Scene* scene = engine.director.RunningScene();
    return scene ? scene->ClassName() : "";
  }

  // The layer of the running scene, as the screen's class.
  template <class T>
  T* Screen() const {
    Scene* scene = engine.director.RunningScene();
    if (!scene) return nullptr;
    for (const auto& child : scene->Children()) {
      if (auto* layer = dynamic_cast<T*>(child.get())) return layer;
    }
    return nullptr;
  }

  // Where a node's centre is in window points.
  static Vec2 WindowPoint(const Node* node) {
    const Size size = node->ContentSize();
    return node->ConvertToWorldSpace({size.width * 0.5f, size.height * 0.5f});
  }

  void Tap(Vec2 p) { engine.Tap(p); }
  void Tap(const Node* node) { engine.Tap(WindowPoint(node)); }

  std::string dir_;
  dd::testing::EngineHarness engine;
  CallLog calls;
  RecordingAudio audio{calls};
  RecordingHost host{calls};
  VirtualClock clock{kEpoch};
  ScriptedRng rng;
  std::unique_ptr<SettingsStore> store;

 private:
  Services saved_;
};

}  // namespace dd::test
