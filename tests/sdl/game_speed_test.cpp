// The window's stepping at each game speed: the same session played at ×1 and at ×N must be the
// same game at the same game times (scenes, pictures, sounds, the save), showing N times fewer
// frames; and a still screen's timers keep their rate in game time while the window sleeps.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/game/game_hooks.h"
#include "app/start_up.h"
#include "autoplay/screen_places.h"
#include "hub/rank_scene.h"
#include "platform/engine/scene.h"
#include "platform/sdl/frame_pacer.h"
#include "support/game_fixture.h"
#include "support/store_rows.h"

namespace dd {
namespace {

using testing::GameHarness;

// Game frames of the player's touches. Each is a multiple of six, so at every speed it falls
// between two shown frames, where the window takes its events.
struct Touch {
  long frame;
  TouchPhase phase;
  Vec2 at;
};

std::vector<Touch> Session() {
  std::vector<Touch> touches;
  auto tap = [&](long frame, Vec2 at) {
    touches.push_back({frame, TouchPhase::kBegan, at});
    touches.push_back({frame + 6, TouchPhase::kEnded, at});
  };
  tap(60, {160, 240});  // the title: to the hub
  // The hub's first start button, wherever the hub puts it (found once the hub is up).
  touches.push_back({150, TouchPhase::kBegan, {-1, -1}});
  touches.push_back({156, TouchPhase::kEnded, {-1, -1}});
  // Then the run's one button, every second and a half: throws, spins, stops, notices.
  for (long frame = 240; frame < 3000; frame += 90) tap(frame, places::kAction);
  return touches;
}

// What the screen shows, as one string: every quad's picture, corners and colour.
std::string Picture(const std::vector<testing::DrawnQuad>& quads) {
  std::string text;
  for (const testing::DrawnQuad& q : quads) {
    const Rect b = q.Bounds();
    text += q.TextureName() + " " + std::to_string(static_cast<int>(b.x * 10)) + "," +
            std::to_string(static_cast<int>(b.y * 10)) + "," +
            std::to_string(static_cast<int>(b.width * 10)) + "," +
            std::to_string(static_cast<int>(b.height * 10)) + " " + std::to_string(q.color.a) + ";";
  }
  return text;
}

struct Shown {
  std::string scene;
  std::size_t picture;  // a hash of the picture on screen
  bool drew;            // the frame was drawn, not left standing
};

struct Played {
  std::map<long, Shown> shown;  // by the game frame it was shown at
  int draws = 0;
  std::vector<std::string> calls;
  std::vector<long> stepsBefore;  // the frame count each time the per-step hook ran
  std::map<std::string, std::string> store;
};

constexpr long kEnd = 3000;  // fifty game seconds

// The window loop on a clock of its own, one shown frame each 1/60 s of wall time, with a
// per-step hook as the autopilot's demo has.
Played Play(int speed) {
  GameHarness h;
  h.store->SetInt("data_cha00_Lv", 1);  // a game set up before: the title leads to the hub
  std::unique_ptr<GameHooks> game = MakeGameHooks();
  std::string error;
  EXPECT_TRUE(LaunchFirstScene(CommandLine{}, *game, h.engine->director, &error)) << error;
  Director& director = h.engine->director;

  Played played;
  std::vector<Touch> touches = Session();
  std::size_t next = 0;
  double wall = 100.0;
  FramePacer pacer(director, wall);
  pacer.SetSpeed(speed);
  std::size_t picture = 0;
  while (director.FrameCount() < kEnd) {
    wall += 1.0 / 60.0;
    pacer.CatchUp(wall);
    for (; next < touches.size() && touches[next].frame <= director.FrameCount(); ++next) {
      Touch& t = touches[next];
      EXPECT_EQ(t.frame, director.FrameCount()) << "a touch must come between two steps";
      if (t.at.x < 0) {
        RankScene* hub = h.Screen<RankScene>();
        EXPECT_NE(hub, nullptr);
        if (!hub) return played;
        t.at = GameHarness::WindowCentre(hub->DungeonButton(0));
        touches[next + 1].at = t.at;
      }
      director.Touch(t.phase, t.at);
    }
    if (pacer.Due(wall)) {
      pacer.Step(wall, [&] { played.stepsBefore.push_back(director.FrameCount()); });
    }
    const bool drew = director.NeedsRedraw();
    if (drew) {
      picture = std::hash<std::string>()(Picture(h.engine->Draw()));
      ++played.draws;
    }
    played.shown[director.FrameCount()] = {h.SceneName(), picture, drew};
    pacer.SecondsToWait(wall, false);
  }
  played.calls = h.calls.Take();
  played.store = testing::StoreRows(h.StorePath());
  return played;
}

TEST(GameSpeed, TheSameSessionAtEachSpeedIsTheSameGameShownInFewerFrames) {
  const Played slow = Play(1);
  ASSERT_EQ(slow.shown.at(kEnd).scene, "MapLayer") << "the session reaches a run";
  ASSERT_GT(slow.draws, 1000);
  for (int speed : {2, 3}) {
    SCOPED_TRACE(speed);
    const Played fast = Play(speed);
    ASSERT_EQ(fast.shown.size() * speed, slow.shown.size());
    for (const auto& [frame, shown] : fast.shown) {
      SCOPED_TRACE(frame);
      ASSERT_EQ(frame % speed, 0);
      EXPECT_EQ(shown.scene, slow.shown.at(frame).scene);
      EXPECT_EQ(shown.picture, slow.shown.at(frame).picture);
    }
    // A shown frame is drawn when any of its steps changed the picture, as ×1 drew after it.
    int changed = 0;
    for (const auto& [frame, shown] : fast.shown) {
      bool any = false;
      for (long f = frame - speed + 1; f <= frame; ++f) any = any || slow.shown.at(f).drew;
      changed += any ? 1 : 0;
    }
    EXPECT_EQ(fast.draws, changed);
    EXPECT_LT(fast.draws * speed, slow.draws * 11 / 10);
    EXPECT_EQ(fast.calls, slow.calls);
    EXPECT_EQ(fast.store, slow.store);
    // The per-step hook runs before every step, as it does at ×1.
    EXPECT_EQ(fast.stepsBefore, slow.stepsBefore);
  }
}

// A still screen whose one timer fires every half second, left alone for ten wall seconds.
struct Slept {
  int fires = 0;
  long frames = 0;
  int wakeUps = 0;
};

Slept Sleep(int speed) {
  testing::EngineHarness engine;
  auto scene = Scene::Create("Still");
  engine.director.RunWithScene(scene);
  Slept slept;
  scene->Schedule(
      "half a second", [&](float) { ++slept.fires; }, 0.5f);
  double now = 100.0;
  FramePacer pacer(engine.director, now);
  pacer.SetSpeed(speed);
  while (now < 110.0) {
    bool stepped = pacer.CatchUp(now);
    if (pacer.Due(now)) {
      pacer.Step(now);
      stepped = true;
    }
    if (stepped && engine.director.NeedsRedraw()) engine.Draw();
    now += std::max(pacer.SecondsToWait(now, true), 1e-4);
    ++slept.wakeUps;
  }
  slept.frames = engine.director.FrameCount();
  return slept;
}

TEST(GameSpeed, AStillScreenSleepsFromTimerToTimerAndItsTimersKeepTheirRateInGameTime) {
  for (int speed : {1, 2, 3}) {
    SCOPED_TRACE(speed);
    const Slept slept = Sleep(speed);
    // Ten wall seconds are ten game seconds a speed.
    EXPECT_EQ(slept.fires, 20 * speed);
    EXPECT_NEAR(slept.frames, 600 * speed, 2 * speed);
    EXPECT_LT(slept.wakeUps, 30 * speed) << "a wake-up per timer, not per frame";
  }
}

}  // namespace
}  // namespace dd
