// The title as a headless script steps it, past its first second: the clock, then the
// director's timers, actions and updates; nothing is drawn.
#pragma once

#include <iostream>
#include <memory>

#include "app/game_hooks.h"
#include "app/start_up.h"
#include "platform/engine/director.h"
#include "platform/engine/scene.h"
#include "platform/headless/recording_audio.h"
#include "platform/headless/recording_host.h"
#include "platform/headless/script_runner.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/sdl/sdl_graphics_source.h"
#include "platform/store/memory_store.h"

namespace dd::bench {

struct IdleTitle {
  static void Quiet(LogLevel, const std::string&) {}

  IdleTitle() {
    SetLogSink(Quiet);
    director.SetGraphicsSource(&graphics);
    director.RunWithScene(game->FirstScene());
    runner.AdvanceFrames(60);  // past the first second's set-up
  }
  ~IdleTitle() { SetLogSink(nullptr); }

  void Frame() {
    runner.AdvanceFrames(1);
    // The recorders grow with every sound; a driver empties them with `events`.
    if (calls.Calls().size() > 1000) calls.Take();
  }

  VirtualClock clock{1700000000};
  CallLog calls;
  RecordingAudio audio{calls};
  RecordingHost host{calls};
  LibcRng rng;
  MemoryStore store;
  AssetLocator assets{AssetFolders("")};
  SdlGraphicsSource graphics{assets};
  Director director;
  ServicesScope services{{&director, &audio, &host, &store, &clock, &rng}};
  std::unique_ptr<GameHooks> game = MakeGameHooks();
  ScriptRunner runner{director, clock, calls, std::cout, {}};
};

}  // namespace dd::bench
