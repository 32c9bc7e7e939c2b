/*
 * Puts the reason on stderr before the blocking box, and adds the box's full stop itself, so `why`
 * comes without one.
 */
#include "platform/sdl/start_failure.h"

#include <SDL.h>

#include <cstdio>

namespace dd {

void ShowStartFailure(const std::string& why) {
  std::fprintf(stderr, "dice-delve: %s\n", why.c_str());
  const std::string text = "Dice Delve cannot start: " + why + ".";
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Dice Delve", text.c_str(), nullptr);
}

}  // namespace dd
