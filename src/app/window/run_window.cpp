/*
 * Builds everything a windowed run needs as locals of one function, then hands control to the
 * window loop until it returns the exit status. The store comes first, since a run without one
 * ends before any sound or graphics object is made. The game, the director and the optional demo
 * are reached through callbacks, which share these locals by reference.
 */
#include "app/window/run_window.h"

#include <cstdio>

#include "app/autoplay_runner.h"
#include "app/start_up.h"
#include "autoplay/autoplay_session.h"
#include "hub/switch_keys.h"
#include "platform/clock.h"
#include "platform/desktop/design_mapping.h"
#include "platform/engine/director.h"
#include "platform/engine/scene.h"
#include "platform/random.h"
#include "platform/sdl/desktop_host.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/sdl_graphics_source.h"
#include "platform/sdl/start_failure.h"
#include "platform/sdl/window_loop.h"

namespace dd {

int RunInWindow(const CommandLine& options, GameHooks& game, const std::function<void()>& shown) {
  std::string storeError;
  std::unique_ptr<KeyValueStore> store = OpenStore(options, &storeError);
  if (!store) {
    ShowStartFailure(storeError);
    return 1;
  }

  AssetLocator assets(AssetFolders(options.assetDir));
  // The sound device opens once the first frame is up, so the window appears without waiting.
  SdlAudio audio(assets, SdlAudio::Opening::kOnRequest);
  DesktopHost host;
  SystemClock clock;
  LibcRng rng;
  SdlGraphicsSource graphics(assets);
  Director director;
  director.SetGraphicsSource(&graphics);
  // Holds plain pointers to the locals above. Being declared after them, it is destroyed before
  // them, so keep that order when adding a service.
  ServicesScope services({&director, &audio, &host, store.get(), &clock, &rng});

  WindowOptions window;
  const WindowSize portrait = NearestPortraitSize(options.windowWidth, options.windowHeight);
  if (portrait != WindowSize{options.windowWidth, options.windowHeight}) {
    std::fprintf(stderr, "dice-delve: --window %dx%d is not 2:3; opening %dx%d instead\n",
                 options.windowWidth, options.windowHeight, portrait.width, portrait.height);
  }
  window.width = portrait.width;
  window.height = portrait.height;
  window.fullscreen = options.fullscreen;
  WindowCallbacks callbacks;
  callbacks.launch = [&] {
    std::string error;
    if (LaunchFirstScene(options, game, director, &error)) return true;
    std::fprintf(stderr, "dice-delve: %s\n", error.c_str());
    return false;
  };
  callbacks.background = [&] { game.DidEnterBackground(director); };
  callbacks.foreground = [&] { game.WillEnterForeground(director); };
  callbacks.firstFrame = [&] {
    audio.OpenInBackground();
    if (shown) shown();
  };

  // The demo: the autopilot plays until the player touches the screen or presses a key.
  std::unique_ptr<AutoplaySession> demo;
  if (options.autoplay) {
    demo = StartAutopilot(options, director);
    // Status 2 marks a demo that could not start, 1 a store that could not open; both return
    // before the loop runs.
    if (!demo) return 2;
    callbacks.frame = [&] {
      // The demo is null once the player has taken over, while this callback stays installed,
      // hence the test on each frame.
      if (demo && !director.Paused()) demo->Frame(static_cast<double>(clock.NowSeconds()));
    };
    callbacks.playerInput = [&] {
      // Hands back before the session is destroyed; later input finds null and does nothing.
      if (demo) demo->HandBack();
      demo.reset();
    };
  }
  callbacks.soundKey = [] { SwitchSoundByKey(); };
  callbacks.speedKey = [] { StepSpeedByKey(); };
  callbacks.speed = [&] { return game.GameSpeed(); };
  return RunWindow(window, director, graphics, callbacks);
}

}  // namespace dd
