#include "platform/sdl/sdl_texture.h"

#include <algorithm>

#include "platform/log.h"
#include "platform/sdl/picture_file.h"

namespace dd {

std::shared_ptr<SdlTexture> SdlTexture::FromSurface(SDL_Surface* surface) {
  if (!surface) return nullptr;
  return std::shared_ptr<SdlTexture>(new SdlTexture(surface, nullptr, surface->w, surface->h));
}

std::shared_ptr<SdlTexture> SdlTexture::FromFile(const std::string& path, int width, int height) {
  return std::shared_ptr<SdlTexture>(new SdlTexture(
      nullptr, [path] { return DecodePicture(path); }, width, height));
}

std::shared_ptr<SdlTexture> SdlTexture::Redrawable(SDL_Surface* surface, Remake remake) {
  if (!surface) return nullptr;
  return std::shared_ptr<SdlTexture>(
      new SdlTexture(surface, std::move(remake), surface->w, surface->h));
}

SdlTexture::~SdlTexture() {
  for (const PerRenderer& entry : textures_) {
    if (!entry.alive.expired()) SDL_DestroyTexture(entry.texture);
  }
  SDL_FreeSurface(surface_);
}

SDL_Surface* SdlTexture::Pixels() const {
  if (!surface_ && !undecodable_ && remake_) {
    surface_ = remake_();
    undecodable_ = surface_ == nullptr;
  }
  return surface_;
}

SDL_Texture* SdlTexture::On(SDL_Renderer* renderer, const std::shared_ptr<void>& alive) const {
  textures_.erase(std::remove_if(textures_.begin(), textures_.end(),
                                 [](const PerRenderer& e) { return e.alive.expired(); }),
                  textures_.end());
  for (const PerRenderer& entry : textures_) {
    if (entry.owner == alive.get()) return entry.texture;
  }
  SDL_Surface* pixels = Pixels();
  if (!pixels) return nullptr;
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, pixels);
  if (!texture) {
    LogWarning(std::string("cannot make a texture: ") + SDL_GetError());
    return nullptr;
  }
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  textures_.push_back({alive, alive.get(), texture});
  if (remake_) {
    SDL_FreeSurface(surface_);
    surface_ = nullptr;
  }
  return texture;
}

}  // namespace dd
