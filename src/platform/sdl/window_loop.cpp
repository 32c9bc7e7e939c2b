#include "platform/sdl/window_loop.h"

#include <SDL.h>

#include <cmath>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "platform/desktop/design_mapping.h"
#include "platform/engine/director.h"
#include "platform/engine/scene.h"
#include "platform/input/key_input.h"
#include "platform/log.h"
#include "platform/sdl/frame_pacer.h"
#include "platform/sdl/sdl_graphics_source.h"
#include "platform/sdl/sdl_renderer.h"
#include "platform/sdl/sdl_texture.h"
#include "platform/sdl/touch_input.h"

namespace dd {
namespace {

double Seconds(Uint64 ticks) {
  return static_cast<double>(ticks) / static_cast<double>(SDL_GetPerformanceFrequency());
}

double Now() {
  return Seconds(SDL_GetPerformanceCounter());
}

// Events after which the window's picture must be drawn again, changed or not.
bool LosesThePicture(const SDL_Event& event) {
  if (event.type == SDL_RENDER_TARGETS_RESET || event.type == SDL_RENDER_DEVICE_RESET) return true;
  if (event.type != SDL_WINDOWEVENT) return false;
  switch (event.window.event) {
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      return true;
    default:
      return false;
  }
}

// Sleeps until an event comes (left in the queue) or the seconds have passed.
void WaitForEvents(double seconds) {
  if (!(seconds > 0.0)) return;
  // Rounded up, so the wait does not end just before the step it waits for.
  const double ms = std::ceil(seconds * 1000.0);
  SDL_WaitEventTimeout(nullptr, ms < 1e9 ? static_cast<int>(ms) : 1000000000);
}

SDL_Renderer* MakeRenderer(SDL_Window* window) {
  if (SDL_Renderer* r = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED)) return r;
  LogInfo(std::string("no accelerated renderer, drawing in software: ") + SDL_GetError());
  return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

class WindowSession {
 public:
  WindowSession(Director& director, SdlGraphicsSource& graphics, const WindowCallbacks& callbacks,
                SDL_Window* window, SDL_Renderer* sdl)
      : director_(director),
        graphics_(graphics),
        callbacks_(callbacks),
        window_(window),
        sdl_(sdl),
        renderer_(sdl, true) {}

  void UpdatePixelScale() {
    int w = 0;
    int h = 0;
    SDL_GetRendererOutputSize(sdl_, &w, &h);
    graphics_.SetPixelScale(PixelsPerPoint(w, h));
  }

  // Returns false when the window is closed.
  bool HandleEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
      if (event.type == SDL_QUIT || event.type == SDL_APP_TERMINATING) return false;
      if (LosesThePicture(event)) redraw_ = true;
      if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        UpdatePixelScale();
      }
      if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_RESIZED) {
        SnapToPortrait();
      }
      if (event.type == SDL_KEYDOWN || event.type == SDL_KEYUP) {
        if (event.type == SDL_KEYDOWN && callbacks_.playerInput) callbacks_.playerInput();
        HandleKey(event.key);
        continue;
      }
      if (event.type == SDL_RENDER_DEVICE_RESET) renderer_.ForgetTextures();
      if (std::optional<Lifecycle> change = lifecycle_.Translate(event)) {
        if (*change == Lifecycle::kBackground) {
          if (std::optional<TouchChange> cancel = touches_.Cancel()) {
            director_.Touch(cancel->phase, cancel->point);
          }
          keys_.Cancel(director_);
          if (callbacks_.background) callbacks_.background();
        } else {
          if (callbacks_.foreground) callbacks_.foreground();
          // The time spent away is not a frame step.
          lastFrame_ = SDL_GetPerformanceCounter();
          pacer_.Restart(Seconds(lastFrame_));
          redraw_ = true;
        }
      }
      int w = 0;
      int h = 0;
      SDL_GetWindowSize(window_, &w, &h);
      std::optional<TouchChange> touch = touches_.Translate(event, w, h);
      // One touch at a time: the pointer waits while a key holds a button down.
      if (touch && !keys_.Down()) {
        if (touch->phase == TouchPhase::kBegan && callbacks_.playerInput) callbacks_.playerInput();
        director_.Touch(touch->phase, touch->point);
      }
    }
    return true;
  }

  // A key stands for a touch on the screen's own button; F11 is the window's.
  void HandleKey(const SDL_KeyboardEvent& key) {
    const KeyMeaning meaning = MeaningOf(key.keysym.sym);
    if (key.type == SDL_KEYUP) {
      if (meaning.game) keys_.Release(director_, *meaning.game);
      return;
    }
    if (key.repeat) return;
    if (meaning.fullscreen) {
      const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
      SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
      return;
    }
    if (!meaning.game || touches_.Down() || keys_.Down()) return;
    const Scene* running = director_.RunningScene();
    const KeyTarget target = running ? ScreenKeyTarget(*running, *meaning.game) : std::nullopt;
    if (keys_.Press(director_, *meaning.game, target)) return;
    if (*meaning.game == Key::kSound && callbacks_.soundKey) callbacks_.soundKey();
    if (*meaning.game == Key::kSpeed && callbacks_.speedKey) callbacks_.speedKey();
  }

  // Once a new screen has drawn for a while (its fade in is over), the pictures of the screens
  // before it that it does not draw leave the renderer, and the memory goes back to the
  // system; pictures come back if drawn again.
  void LetGoOfScreensLeft() {
    SdlTexture::CountFrame();
    const Scene* scene = director_.RunningScene();
    if (scene != screen_) {
      screen_ = scene;
      framesOnScreen_ = 0;
    }
    if (++framesOnScreen_ != kSettlingFrames) return;
    SdlTexture::LetGoOfUndrawn(sdl_, kSettlingFrames);
#ifdef __GLIBC__
    // What the screens left behind freed (their textures, Mesa's copies of them, decoding
    // buffers) stays with the process otherwise, as holes in the heap that glibc keeps.
    malloc_trim(0);
#endif
  }

  // A window the player resized takes the nearest 2:3 size, so the design area that fills it
  // keeps its proportion.
  void SnapToPortrait() {
    if (SDL_GetWindowFlags(window_) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MAXIMIZED)) return;
    int w = 0;
    int h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    const WindowSize snapped = NearestPortraitSize(w, h);
    if (snapped != WindowSize{w, h}) SDL_SetWindowSize(window_, snapped.width, snapped.height);
  }

  int Run() {
    UpdatePixelScale();
    if (callbacks_.launch && !callbacks_.launch()) return 1;
    lastFrame_ = SDL_GetPerformanceCounter();
    pacer_.Restart(Seconds(lastFrame_));
    while (true) {
      pacer_.SetSpeed(callbacks_.speed ? callbacks_.speed() : 1);
      // The game first catches up with the time it slept through, so that what the events do
      // happens at the right moment of it.
      bool stepped = pacer_.CatchUp(Now());
      if (!HandleEvents()) break;
      if (lifecycle_.InBackground()) {
        SDL_WaitEventTimeout(nullptr, 100);
        continue;
      }
      const double now = Now();
      if (pacer_.Due(now)) {
        pacer_.Step(now, callbacks_.frame);
        stepped = true;
      }
      // The window keeps showing the last frame presented; only a changed one is drawn again.
      if (redraw_ || (stepped && director_.NeedsRedraw())) {
        director_.Draw(renderer_);
        LetGoOfScreensLeft();
        redraw_ = false;
        if (!shownFirstFrame_ && callbacks_.firstFrame) callbacks_.firstFrame();
        shownFirstFrame_ = true;
      }
      // The autopilot's touches come every frame, so its demo keeps the beat.
      WaitForEvents(pacer_.SecondsToWait(Now(), !callbacks_.frame));
    }
    return 0;
  }

 private:
  Director& director_;
  SdlGraphicsSource& graphics_;
  const WindowCallbacks& callbacks_;
  SDL_Window* window_;
  SDL_Renderer* sdl_;
  SdlRenderer renderer_;
  TouchInput touches_;
  KeyTouches keys_;
  LifecycleInput lifecycle_;
  Uint64 lastFrame_ = 0;
  FramePacer pacer_{director_, 0.0};
  // The window's picture was lost or resized: draw even an unchanged frame.
  bool redraw_ = true;
  bool shownFirstFrame_ = false;
  static constexpr unsigned kSettlingFrames = 30;
  const Scene* screen_ = nullptr;
  unsigned framesOnScreen_ = 0;
};

}  // namespace

int RunWindow(const WindowOptions& options, Director& director, SdlGraphicsSource& graphics,
              const WindowCallbacks& callbacks) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    LogError(std::string("cannot start the video system: ") + SDL_GetError());
    return 1;
  }
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  SDL_Window* window =
      SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                       options.width, options.height, flags);
  SDL_Renderer* sdl = window ? MakeRenderer(window) : nullptr;
  if (!sdl) {
    LogError(std::string("cannot open a window: ") + SDL_GetError());
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    return 1;
  }
  int status = 0;
  {
    WindowSession session(director, graphics, callbacks, window, sdl);
    status = session.Run();
  }
  SDL_DestroyRenderer(sdl);
  SDL_DestroyWindow(window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  return status;
}

}  // namespace dd
