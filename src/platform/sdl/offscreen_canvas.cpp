/*
 * Draws a director's frame into a memory surface through SDL's software renderer and can write
 * that surface as a PNG. The constructor either ends with renderer_ set or leaves SDL's message in
 * problem_, and drawing and saving go ahead only when renderer_ is set. Deferred textures are made
 * by maker_.
 */
#include "platform/sdl/offscreen_canvas.h"

#include <SDL_image.h>

#include "platform/engine/director.h"

namespace dd {

TexturePtr OffscreenCanvas::Maker::MakePicture(const std::string& file) {
  return graphics_.LoadTexture(file);
}

TexturePtr OffscreenCanvas::Maker::MakeText(const std::string& text, const TextStyle& style,
                                            float pixelsPerPoint) {
  // RenderText takes no scale, so it is set first, anew for each text.
  graphics_.SetPixelScale(pixelsPerPoint);
  return graphics_.RenderText(text, style).texture;
}

OffscreenCanvas::OffscreenCanvas(int width, int height, std::vector<std::string> assetFolders)
    : maker_(std::move(assetFolders)) {
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  if (surface_) sdl_ = SDL_CreateSoftwareRenderer(surface_);
  // Also true when the surface failed, since sdl_ is then still null.
  if (!sdl_) {
    problem_ = std::string("cannot make an offscreen canvas: ") + SDL_GetError();
    return;
  }
  renderer_ = std::make_unique<SdlRenderer>(sdl_, false);
  renderer_->SetPictureMaker(&maker_);
}

OffscreenCanvas::~OffscreenCanvas() {
  // Torn down in reverse: renderer_ was built on sdl_, which draws into surface_.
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
