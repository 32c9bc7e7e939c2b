#pragma once

#include <SDL.h>

#include <memory>
#include <vector>

#include "platform/engine/renderer.h"

namespace dd {

// A decoded picture. The pixels stay in memory so every renderer (the window's, or a software
// one drawing a screenshot) can make its own SDL texture from them on first use.
class SdlTexture final : public Texture {
 public:
  // Takes the surface; null when there is none.
  static std::shared_ptr<SdlTexture> FromSurface(SDL_Surface* surface);
  ~SdlTexture() override;
  SdlTexture(const SdlTexture&) = delete;
  SdlTexture& operator=(const SdlTexture&) = delete;

  int Width() const override { return surface_->w; }
  int Height() const override { return surface_->h; }
  SDL_Surface* Surface() const { return surface_; }

  // The texture of this picture on the given renderer. `alive` lives exactly as long as the
  // renderer: once it has expired, SDL has freed the renderer's textures and ours with them.
  SDL_Texture* On(SDL_Renderer* renderer, const std::shared_ptr<void>& alive) const;

 private:
  explicit SdlTexture(SDL_Surface* surface) : surface_(surface) {}

  struct PerRenderer {
    std::weak_ptr<void> alive;
    const void* owner = nullptr;
    SDL_Texture* texture = nullptr;
  };
  SDL_Surface* surface_;
  mutable std::vector<PerRenderer> textures_;
};

}  // namespace dd
