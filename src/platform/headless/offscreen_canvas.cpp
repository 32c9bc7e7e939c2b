/*
 * Draws a director's picture into a memory surface and saves it as a PNG. The constructor keeps
 * the reason when setup fails; from then on Draw does nothing, while Ready and SavePng return
 * false and pass that reason on.
 */
#include "platform/headless/offscreen_canvas.h"

#include <SDL_image.h>

#include "platform/engine/director.h"

namespace dd {

OffscreenCanvas::OffscreenCanvas(int width, int height) {
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  if (surface_) sdl_ = SDL_CreateSoftwareRenderer(surface_);
  if (!sdl_) {
    problem_ = std::string("cannot make an offscreen canvas: ") + SDL_GetError();
    return;
  }
  renderer_ = std::make_unique<SdlRenderer>(sdl_, false);
}

OffscreenCanvas::~OffscreenCanvas() {
  // Torn down in reverse order of creation: the wrapper uses sdl_, and sdl_ draws into surface_.
  renderer_.reset();
  if (sdl_) SDL_DestroyRenderer(sdl_);
  if (surface_) SDL_FreeSurface(surface_);
}

bool OffscreenCanvas::Ready(std::string* error) const {
  if (renderer_) return true;
  *error = problem_;
  return false;
}

void OffscreenCanvas::Draw(const Director& director) {
  if (renderer_) director.Draw(*renderer_);
}

bool OffscreenCanvas::SavePng(const std::string& file, std::string* error) const {
  if (!Ready(error)) return false;
  if (IMG_SavePNG(surface_, file.c_str()) != 0) {
    *error = "cannot write '" + file + "': " + IMG_GetError();
    return false;
  }
  return true;
}

}  // namespace dd
