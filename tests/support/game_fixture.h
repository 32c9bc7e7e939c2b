#pragma once

// A whole game on the headless director for flow tests: fake pictures, a real settings store in
// a fresh temporary folder, recorded audio and host calls, a scripted or real generator, and a
// fresh g_Info. Everything is put back when the fixture goes.

#include <cstdlib>
#include <memory>
#include <string>

#include "platform/automation/call_log.h"
#include "platform/automation/recording_audio.h"
#include "platform/automation/recording_host.h"
#include "platform/clock.h"
#include "platform/engine/scene.h"
#include "platform/random.h"
#include "platform/services.h"
#include "platform/store/settings_store.h"
#include "state/info.h"
#include "support/engine_fixture.h"
#include "support/temp_folder.h"

namespace dd::testing {

class GameHarness {
 public:
  GameHarness() : GameHarness("/tmp") {}
  // With the store's folder made below `tempParent` (a memory file system, for tests that open
  // thousands of stores).
  explicit GameHarness(const std::string& tempParent)
      : saved_(Platform()), savedInfo_(g_Info), folder_("dice-delve-test", tempParent) {
    OpenStore();
    g_Info = Info();
    Platform().audio = &audio;
    Platform().host = &host;
    Platform().clock = &clock;
    Platform().rng = &rng;
  }
  ~GameHarness() {
    engine.reset();
    Platform() = saved_;
    g_Info = savedInfo_;
    store.reset();
  }
  GameHarness(const GameHarness&) = delete;
  GameHarness& operator=(const GameHarness&) = delete;

  // Closes and opens the store again, as a second launch does.
  void ReopenStore() {
    store.reset();
    OpenStore();
  }
  std::string StorePath() const { return folder_.File("settings.db"); }

  // Runs the scene as the first one and lets one frame pass.
  Scene* Run(std::shared_ptr<Scene> scene) {
    engine->director.RunWithScene(std::move(scene));
    engine->Frames(1);
    return engine->director.RunningScene();
  }
  std::string SceneName() const {
    Scene* scene = engine->director.RunningScene();
    return scene ? scene->ClassName() : "";
  }
  // Steps frames until the next scene switch (at most `withinSeconds`) and returns how long its
  // fade lasts; -1 when no switch came.
  double NextFadeSeconds(double withinSeconds) {
    const std::string from = SceneName();
    const double frame = EngineHarness::kFrame;
    for (double waited = 0; SceneName() == from; waited += frame) {
      if (waited > withinSeconds) return -1;
      engine->Frames(1);
    }
    return FadeLeftSeconds();
  }
  // Steps frames until the running fade is over and returns how long that took.
  double FadeLeftSeconds() {
    double fade = 0;
    while (engine->director.InTransition()) {
      engine->Frames(1);
      fade += EngineHarness::kFrame;
    }
    return fade;
  }
  // The layer of the running scene, as the screen's class; nullptr when it is another.
  template <class T>
  T* Screen() const {
    Scene* scene = engine->director.RunningScene();
    if (!scene) return nullptr;
    for (const auto& child : scene->Children()) {
      if (auto* layer = dynamic_cast<T*>(child.get())) return layer;
    }
    return nullptr;
  }
  // Where a node's centre is in window points.
  static Vec2 WindowCentre(const Node* node) {
    const Size size = node->ContentSize();
    return node->ConvertToWorldSpace({size.width * 0.5f, size.height * 0.5f});
  }

  std::unique_ptr<EngineHarness> engine = std::make_unique<EngineHarness>();
  std::unique_ptr<SettingsStore> store;
  CallLog calls;
  RecordingAudio audio{calls};
  RecordingHost host{calls};
  VirtualClock clock{1000000};
  LibcRng rng;

 private:
  void OpenStore() {
    std::string error;
    store = SettingsStore::Open(StorePath(), &error);
    if (!store) std::abort();
    Platform().store = store.get();
  }

  Services saved_;
  Info savedInfo_;
  TempFolder folder_;
};

}  // namespace dd::testing
