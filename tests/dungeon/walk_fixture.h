#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "autoplay/screen_places.h"
#include "characters/player_state.h"
#include "dungeon/map_layer.h"
#include "platform/automation/recording_audio.h"
#include "platform/clock.h"
#include "platform/random.h"
#include "platform/services.h"
#include "platform/store/settings_store.h"
#include "state/info.h"
#include "support/engine_fixture.h"
#include "support/temp_folder.h"

namespace dd {

// A run on the test director: a settings file in a fresh folder, scripted draws, recorded sound
// and a fixed clock. The record is a new one per test and the services are put back afterwards.
class WalkTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    store_ = SettingsStore::Open(folder_.File("settings.db"), &error);
    ASSERT_TRUE(store_) << error;
    saved_ = Platform();
    Platform().store = store_.get();
    Platform().rng = &rng;
    Platform().audio = &audio;
    Platform().clock = &clock;
    savedInfo_ = std::make_unique<Info>(g_Info);
    g_Info = Info();
    g_Info.soundOn = true;
    g_Info.dungeonLv = 1;
    g_Info.dungeonArea = 1;
    g_Info.selectedChar = kWarrior;
    g_Info.waitingChar = -1;
    g_Info.level[kWarrior] = 1;
    g_Info.active[kWarrior] = true;
  }

  void TearDown() override {
    harness.director.RunWithScene(Scene::Create());
    harness.Frames(1);
    layer = nullptr;
    g_Info = *savedInfo_;
    Platform().store = saved_.store;
    Platform().rng = saved_.rng;
    Platform().audio = saved_.audio;
    Platform().clock = saved_.clock;
    store_.reset();
  }

  // Builds the run on screen, as the hub's start does.
  void StartRun() {
    auto scene = MapLayer::scene();
    ASSERT_FALSE(scene->Children().empty());
    layer = MapLayer::Of(*scene);
    ASSERT_NE(layer, nullptr);
    harness.director.RunWithScene(scene);
    harness.Frames(1);
    log.Take();
  }

  // Design points of the screen's touch areas.
  static constexpr Vec2 kAction = places::kAction;
  static constexpr Vec2 kBag = places::kBag;
  static constexpr Vec2 kNowhere{10, 470};

  void Tap(Vec2 p) { harness.Tap(p); }

  testing::EngineHarness harness;
  ScriptedRng rng;
  CallLog log;
  RecordingAudio audio{log};
  VirtualClock clock{1000000};
  MapLayer* layer = nullptr;
  testing::TempFolder folder_{"dd-walk"};
  std::unique_ptr<SettingsStore> store_;

 private:
  Services saved_;
  std::unique_ptr<Info> savedInfo_;
};

}  // namespace dd
