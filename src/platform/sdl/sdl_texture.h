#pragma once

#include <SDL.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/renderer.h"

namespace dd {

// A picture for SDL renderers, each of which (the window's, or a software one drawing a
// screenshot) makes its own SDL texture from the pixels on first use.
//
// A picture file is decoded only when a renderer first needs it, and its pixels are let go
// once uploaded: most pictures a screen loads are never drawn headless, and a drawn one lives
// on as the renderer's texture. Text lets its pixels go too, and draws them again from its
// words should another renderer (a screenshot, or the window after a device reset) need them.
class SdlTexture final : public Texture {
 public:
  // Makes the same pixels again each time, or null when it cannot.
  using Remake = std::function<SDL_Surface*()>;

  // Takes the surface and keeps it; null when there is none.
  static std::shared_ptr<SdlTexture> FromSurface(SDL_Surface* surface);
  // The picture in this file, of the size its header gives, not decoded yet.
  static std::shared_ptr<SdlTexture> FromFile(const std::string& path, int width, int height);
  // Takes the surface and lets it go once uploaded; `remake` gives it again when needed.
  static std::shared_ptr<SdlTexture> Redrawable(SDL_Surface* surface, Remake remake);
  ~SdlTexture() override;
  SdlTexture(const SdlTexture&) = delete;
  SdlTexture& operator=(const SdlTexture&) = delete;

  int Width() const override { return width_; }
  int Height() const override { return height_; }
  // The pixels, made again now if they are not in memory; null when they cannot be.
  SDL_Surface* Pixels() const;
  bool HasPixelsInMemory() const { return surface_ != nullptr; }

  // The texture of this picture on the given renderer. `alive` lives exactly as long as the
  // renderer: once it has expired, SDL has freed the renderer's textures and ours with them.
  SDL_Texture* On(SDL_Renderer* renderer, const std::shared_ptr<void>& alive) const;
  bool UploadedTo(SDL_Renderer* renderer) const;

  // Every picture keeps the pictures' frame count of when it was last drawn; the window counts
  // each frame it draws.
  static void CountFrame();
  // The screens' pictures stay loaded (a screen loads its pictures once and keeps them), so
  // those of screens left behind would hold the renderer's memory to the end: this lets go of
  // the renderer's texture of every picture not drawn in the last `frames` frames. One drawn
  // again is made and uploaded anew, with the same pixels. Returns how many were let go.
  static int LetGoOfUndrawn(SDL_Renderer* renderer, unsigned frames);

 private:
  SdlTexture(SDL_Surface* surface, Remake remake, int width, int height);

  struct PerRenderer {
    std::weak_ptr<void> alive;
    const void* owner = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
    unsigned long long drawnIn = 0;  // the frame count when last drawn
  };
  Remake remake_;  // empty for pixels that cannot be made again, which are kept
  int width_;
  int height_;
  mutable SDL_Surface* surface_;
  // Pixels that could not be made are tried once, so the warning is not written every frame.
  mutable bool undecodable_ = false;
  mutable std::vector<PerRenderer> textures_;
};

}  // namespace dd
