/*
 * Translates SDL key codes through one switch; a key without a meaning gives no game key and
 * leaves fullscreen false.
 */
#include "platform/input/key_input.h"

namespace dd {

KeyMeaning MeaningOf(SDL_Keycode key) {
  switch (key) {
    case SDLK_SPACE:
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return {Key::kMain, false};
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:  // a phone's back button
      return {Key::kBack, false};
    case SDLK_m:
      return {Key::kSound, false};
    case SDLK_s:
      return {Key::kSpeed, false};
    case SDLK_F11:
      return {std::nullopt, true};
    default:
      return {};
  }
}

}  // namespace dd
