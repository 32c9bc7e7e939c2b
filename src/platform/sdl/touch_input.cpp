/*
 * Turns SDL events into the game's single touch and into background and foreground changes. The
 * window loop passes an event to LifecycleInput first and then to TouchInput, and an empty answer
 * from either means there is nothing to act on.
 */
#include "platform/sdl/touch_input.h"

#include "platform/desktop/design_mapping.h"

namespace dd {

std::optional<TouchChange> TouchInput::Translate(const SDL_Event& event, int windowWidth,
                                                 int windowHeight) {
  using Source = SingleTouch::Source;
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) {
        return std::nullopt;
      }
      const Vec2 p = WindowToDesign(event.button.x, event.button.y, windowWidth, windowHeight);
      if (event.type == SDL_MOUSEBUTTONDOWN) return touch_.Down(Source::kMouse, {}, p);
      return touch_.Up(Source::kMouse, {}, p);
    }
    case SDL_MOUSEMOTION:
      if (event.motion.which == SDL_TOUCH_MOUSEID) return std::nullopt;
      return touch_.Move(Source::kMouse, {},
                         WindowToDesign(event.motion.x, event.motion.y, windowWidth, windowHeight));
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      if (event.tfinger.touchId == SDL_MOUSE_TOUCHID) return std::nullopt;
      // A finger's id tells it apart only within its own touch device, so the device's id is part
      // of the key.
      const SingleTouch::Id id{event.tfinger.touchId, event.tfinger.fingerId};
      // SDL gives a finger's place as a fraction of the window, 0 to 1, where the mouse has window
      // units, so it needs its own conversion.
      const Vec2 p = FingerToDesign(event.tfinger.x, event.tfinger.y, windowWidth, windowHeight);
      if (event.type == SDL_FINGERDOWN) return touch_.Down(Source::kFinger, id, p);
      if (event.type == SDL_FINGERMOTION) return touch_.Move(Source::kFinger, id, p);
      return touch_.Up(Source::kFinger, id, p);
    }
    default:
      return std::nullopt;
  }
}

std::optional<Lifecycle> LifecycleInput::Translate(const SDL_Event& event) {
  bool toBackground = false;
  bool toForeground = false;
  if (event.type == SDL_APP_WILLENTERBACKGROUND) toBackground = true;
  if (event.type == SDL_APP_DIDENTERFOREGROUND) toForeground = true;
  if (event.type == SDL_WINDOWEVENT) {
    if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) toBackground = true;
    if (event.window.event == SDL_WINDOWEVENT_RESTORED) toForeground = true;
  }
  // The flag lets only real changes through: SDL_WINDOWEVENT_MINIMIZED followed by
  // SDL_APP_WILLENTERBACKGROUND yields kBackground once and then nothing, and a restore with no
  // background before it yields nothing.
  if (toBackground && !background_) {
    background_ = true;
    return Lifecycle::kBackground;
  }
  if (toForeground && background_) {
    background_ = false;
    return Lifecycle::kForeground;
  }
  return std::nullopt;
}

}  // namespace dd
