// The dungeon walk kept going for as long as a benchmark runs: throws, hops and landings.
#pragma once

#include "autoplay/screen_places.h"
#include "bench_support.h"
#include "characters/player_state.h"
#include "dungeon/map_layer.h"
#include "platform/engine/engine.h"
#include "platform/random.h"
#include "platform/services.h"
#include "state/info.h"

namespace dd::bench {

struct Walk {
  Walk() {
    WireIn(director, graphics, rng);
    g_Info = Info();
    g_Info.dungeonLv = 10;
    g_Info.level[0] = 1;
    g_Info.waitingChar = 1;
    auto scene = MapLayer::scene();
    layer = dynamic_cast<MapLayer*>(scene->Children().front().get());
    director.RunWithScene(scene);
  }
  ~Walk() { WireOut(director); }

  // Keeps the die going: a new throw whenever the walk waits for one, from the start again at
  // the goal.
  void Frame() {
    if (layer->TouchEnabled() && !layer->run.diceBusy) {
      if (layer->run.atGoal) {
        layer->run.atGoal = false;
        layer->run.squaresMoved = 0;
        layer->run.progressShown = 0;
      }
      director.Touch(TouchPhase::kBegan, places::kAction);
      director.Touch(TouchPhase::kEnded, places::kAction);
    }
    director.Step(kFrame);
  }

  BenchGraphics graphics{480, 800};
  Director director;
  // Every throw shows five pips and lands on nothing.
  ScriptedRng rng{{7000}};
  MapLayer* layer = nullptr;
};

}  // namespace dd::bench
