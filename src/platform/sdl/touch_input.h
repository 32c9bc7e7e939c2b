#pragma once

#include <SDL.h>

#include <optional>

#include "platform/input/single_touch.h"

namespace dd {

// The mouse and the fingers as SDL reports them, in design points, as the game's one touch. SDL
// reports a finger also as a mouse (and may report the mouse as a finger): those copies are
// dropped, and so are the buttons other than the left one.
class TouchInput {
 public:
  // windowWidth/Height: the window's size in the units of mouse positions.
  std::optional<TouchChange> Translate(const SDL_Event& event, int windowWidth, int windowHeight);
  // Ends a touch still held, as when the game goes to the background mid-press.
  std::optional<TouchChange> Cancel() { return touch_.Cancel(); }
  bool Down() const { return touch_.Held(); }

 private:
  SingleTouch touch_;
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
