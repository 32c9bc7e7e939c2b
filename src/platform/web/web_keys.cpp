#include "platform/web/web_keys.h"

#include <cctype>
#include <cstring>

namespace dd::web {
namespace {

// The browser names keys by what they type or by their role; the desktop's table is keyed by
// SDL's key codes, which for a typing key are the character it types.
SDL_Keycode KeycodeOf(const char* key, const char* code) {
  if (std::strcmp(code, "NumpadEnter") == 0) return SDLK_KP_ENTER;
  if (std::strcmp(key, "Enter") == 0) return SDLK_RETURN;
  if (std::strcmp(key, "Escape") == 0) return SDLK_ESCAPE;
  if (std::strcmp(key, "F11") == 0) return SDLK_F11;
  if (std::strcmp(key, "GoBack") == 0 || std::strcmp(key, "BrowserBack") == 0) return SDLK_AC_BACK;
  const auto first = static_cast<unsigned char>(key[0]);
  if (first != 0 && key[1] == '\0' && first < 0x80) {
    return static_cast<SDL_Keycode>(std::tolower(first));
  }
  return SDLK_UNKNOWN;
}

}  // namespace

KeyMeaning DomKeyMeaning(const char* key, const char* code, bool withModifier) {
  if (withModifier) return {};
  const SDL_Keycode keycode = KeycodeOf(key, code);
  return keycode == SDLK_UNKNOWN ? KeyMeaning{} : MeaningOf(keycode);
}

}  // namespace dd::web
