#pragma once

#include <SDL.h>

#include <optional>

#include "platform/engine/director.h"

namespace dd {

struct TouchEvent {
  TouchPhase phase = TouchPhase::kBegan;
  Vec2 point;  // design points
};

// Turns the mouse and the fingers into the game's one touch. SDL reports a finger also as a
// mouse (and may report the mouse as a finger); those copies are dropped, and while one finger
// or the left button is down every other finger and button is ignored.
class TouchInput {
 public:
  // windowWidth/Height: the window's size in the units of mouse positions.
  std::optional<TouchEvent> Translate(const SDL_Event& event, int windowWidth, int windowHeight);
  // Ends a touch still held, as when the game goes to the background mid-press.
  std::optional<TouchEvent> Cancel();
  bool Down() const { return source_ != Source::kNone; }

 private:
  enum class Source { kNone, kMouse, kFinger };
  Source source_ = Source::kNone;
  SDL_TouchID touch_ = 0;
  SDL_FingerID finger_ = 0;
  Vec2 last_;
};

enum class Lifecycle { kBackground, kForeground };

// Minimising and restoring the window, and the phone's own background and foreground events,
// become one background and one foreground each, however many SDL sends.
class LifecycleInput {
 public:
  std::optional<Lifecycle> Translate(const SDL_Event& event);
  bool InBackground() const { return background_; }

 private:
  bool background_ = false;
};

}  // namespace dd
