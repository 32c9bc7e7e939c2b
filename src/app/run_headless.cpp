/*
 * Runs the game without a window: it opens the script and the store, builds the services on the
 * stack, launches the first scene, then hands the director to a ScriptRunner or to the autopilot.
 * The scenes reach the services through Platform(), so ServicesScope must be in place before the
 * launch. The runner calls back into the game through ScriptHooks, whose lambdas refer to this
 * function's locals.
 */
#include "app/run_headless.h"

#include <cerrno>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <system_error>

#include "app/autoplay_runner.h"
#include "app/sdl_side.h"
#include "app/start_up.h"
#include "platform/automation/recording_audio.h"
#include "platform/automation/recording_host.h"
#include "platform/automation/script_runner.h"
#include "platform/desktop/design_mapping.h"
#include "platform/engine/director.h"
#include "platform/engine/scene.h"
#include "platform/headless/headless_graphics_source.h"
#include "platform/random.h"

namespace dd {

int RunHeadless(const CommandLine& options, GameHooks& game, const GraphicsWrapper& between) {
  std::ifstream file;
  if (options.script != "-") {
    // A folder opens like a file and then reads as an empty script.
    std::error_code ec;
    // The error_code overload does not throw. A path that does not exist gives false here and is
    // reported by the failed open below.
    if (std::filesystem::is_directory(options.script, ec)) {
      std::cerr << "dice-delve: cannot read the script '" << options.script << "': it is a folder"
                << std::endl;
      return 2;
    }
    file.open(options.script);
    if (!file) {
      std::cerr << "dice-delve: cannot read the script '" << options.script
                << "': " << std::strerror(errno) << std::endl;
      return 2;
    }
  }
  // For "-" the file stays unopened and the commands come from standard input.
  std::istream& script = options.script == "-" ? std::cin : file;

  std::string storeError;
  std::unique_ptr<KeyValueStore> store = OpenStore(options, &storeError);
  if (!store) {
    std::cerr << "dice-delve: " << storeError << std::endl;
    return 1;
  }

  // A given epoch starts the clock at the same second in each run; without one it starts at the
  // current time.
  VirtualClock clock(options.epoch ? *options.epoch
                                   : static_cast<std::int64_t>(std::time(nullptr)));
  CallLog calls;
  RecordingAudio audio(calls);
  RecordingHost host(calls);
  LibcRng rng;
  AssetLocator assets(AssetFolders(options.assetDir));
  HeadlessGraphicsSource graphics(assets);
  graphics.SetPixelScale(PixelsPerPoint(options.windowWidth, options.windowHeight));
  // The wrapper may keep a reference to graphics, so it is declared after it and destroyed before
  // it. Both outlive the director, which holds a plain pointer to one of them.
  std::unique_ptr<GraphicsSource> wrapped = between ? between(graphics) : nullptr;
  Director director;
  director.SetGraphicsSource(wrapped ? wrapped.get() : &graphics);
  // Declared after everything it points to, so its destructor restores the earlier services before
  // these objects are destroyed.
  ServicesScope services({&director, &audio, &host, store.get(), &clock, &rng});

  std::string error;
  if (!LaunchFirstScene(options, game, director, &error)) {
    std::cerr << "dice-delve: " << error << std::endl;
    return 1;
  }

  ScriptHooks hooks;
  // Asks for the running scene at each call, because the script may have switched screens since
  // the last one.
  hooks.runState = [&]() -> std::optional<nlohmann::json> {
    Scene* scene = director.RunningScene();
    return scene ? game.RunState(*scene) : std::nullopt;
  };
  hooks.speed = [&] { return game.GameSpeed(); };
  hooks.background = [&] { game.DidEnterBackground(director); };
  hooks.foreground = [&] { game.WillEnterForeground(director); };
  hooks.shot = [&](const std::string& file, std::string* why) {
    // Only a shot needs SDL: a run that takes none never loads it.
    SdlSide* side = LoadSdlSide(why);
    return side && side->Shot(director, options.windowWidth, options.windowHeight, assets.Folders(),
                              file, why);
  };
  // The autopilot drives the frames itself, so the script stream is not passed on here.
  if (options.autoplay) {
    calls.StopKeeping();
    ScriptRunner frames(director, clock, calls, std::cout, std::move(hooks));
    return AutoplayHeadless(options, director, frames);
  }
  ScriptRunner runner(director, clock, calls, std::cout, std::move(hooks));
  return runner.Run(script, std::cerr);
}

}  // namespace dd
