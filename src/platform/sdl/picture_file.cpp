#include "platform/sdl/picture_file.h"

#include <SDL_image.h>

#include "platform/log.h"

namespace dd {

SDL_Surface* DecodePicture(const std::string& path) {
  SDL_Surface* loaded = IMG_Load(path.c_str());
  if (!loaded) {
    LogWarning("cannot read picture '" + path + "': " + IMG_GetError());
    return nullptr;
  }
  SDL_Surface* pixels = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (!pixels) LogWarning("cannot convert picture '" + path + "': " + SDL_GetError());
  return pixels;
}

}  // namespace dd
