#include "platform/sdl/touch_input.h"

#include "platform/desktop/design_mapping.h"

namespace dd {

std::optional<TouchEvent> TouchInput::Translate(const SDL_Event& event, int windowWidth,
                                                int windowHeight) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT ||
          source_ != Source::kNone) {
        return std::nullopt;
      }
      source_ = Source::kMouse;
      last_ = WindowToDesign(event.button.x, event.button.y, windowWidth, windowHeight);
      return TouchEvent{TouchPhase::kBegan, last_};
    case SDL_MOUSEMOTION:
      if (event.motion.which == SDL_TOUCH_MOUSEID || source_ != Source::kMouse) {
        return std::nullopt;
      }
      last_ = WindowToDesign(event.motion.x, event.motion.y, windowWidth, windowHeight);
      return TouchEvent{TouchPhase::kMoved, last_};
    case SDL_MOUSEBUTTONUP:
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT ||
          source_ != Source::kMouse) {
        return std::nullopt;
      }
      source_ = Source::kNone;
      last_ = WindowToDesign(event.button.x, event.button.y, windowWidth, windowHeight);
      return TouchEvent{TouchPhase::kEnded, last_};
    case SDL_FINGERDOWN:
      if (event.tfinger.touchId == SDL_MOUSE_TOUCHID || source_ != Source::kNone) {
        return std::nullopt;
      }
      source_ = Source::kFinger;
      touch_ = event.tfinger.touchId;
      finger_ = event.tfinger.fingerId;
      last_ = FingerToDesign(event.tfinger.x, event.tfinger.y, windowWidth, windowHeight);
      return TouchEvent{TouchPhase::kBegan, last_};
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      if (source_ != Source::kFinger || event.tfinger.touchId != touch_ ||
          event.tfinger.fingerId != finger_) {
        return std::nullopt;
      }
      last_ = FingerToDesign(event.tfinger.x, event.tfinger.y, windowWidth, windowHeight);
      if (event.type == SDL_FINGERMOTION) return TouchEvent{TouchPhase::kMoved, last_};
      source_ = Source::kNone;
      return TouchEvent{TouchPhase::kEnded, last_};
    }
    default:
      return std::nullopt;
  }
}

std::optional<TouchEvent> TouchInput::Cancel() {
  if (source_ == Source::kNone) return std::nullopt;
  source_ = Source::kNone;
  return TouchEvent{TouchPhase::kCancelled, last_};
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
