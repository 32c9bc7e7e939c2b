// The game as a headless run holds it, with everything in memory and the log quiet: the virtual
// clock, recorded audio and host calls, a store in memory, pictures and text sized as `--headless`
// sizes them (from file headers and the text layout, no pixels), a script runner.
#pragma once

#include <cstdint>
#include <iostream>
#include <memory>

#include "app/command_line.h"
#include "app/game/game_hooks.h"
#include "app/start_up.h"
#include "platform/automation/recording_audio.h"
#include "platform/automation/recording_host.h"
#include "platform/automation/script_runner.h"
#include "platform/desktop/design_mapping.h"
#include "platform/engine/director.h"
#include "platform/engine/scene.h"
#include "platform/headless/headless_graphics_source.h"
#include "platform/log.h"
#include "platform/memory_store.h"
#include "platform/random.h"

namespace dd::bench {

struct HeadlessGame {
  static void Quiet(LogLevel, const std::string&) {}

  explicit HeadlessGame(std::int64_t epoch) : clock{epoch} {
    SetLogSink(Quiet);
    const CommandLine defaults;
    graphics.SetPixelScale(PixelsPerPoint(defaults.windowWidth, defaults.windowHeight));
    director.SetGraphicsSource(&graphics);
    director.RunWithScene(game->FirstScene());
  }
  ~HeadlessGame() { SetLogSink(nullptr); }

  VirtualClock clock;
  CallLog calls;
  RecordingAudio audio{calls};
  RecordingHost host{calls};
  LibcRng rng;
  MemoryStore store;
  AssetLocator assets{AssetFolders("")};
  HeadlessGraphicsSource graphics{assets};
  Director director;
  ServicesScope services{{&director, &audio, &host, &store, &clock, &rng}};
  std::unique_ptr<GameHooks> game = MakeGameHooks();
  ScriptRunner runner{director, clock, calls, std::cout, {}};
};

}  // namespace dd::bench
