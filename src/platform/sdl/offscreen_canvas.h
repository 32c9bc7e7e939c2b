#pragma once

#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/desktop/asset_locator.h"
#include "platform/sdl/sdl_graphics_source.h"
#include "platform/sdl/sdl_renderer.h"

namespace dd {

class Director;

// A window-sized picture drawn by the same renderer as the window, on a software renderer over
// a surface: no window and no video driver needed. Deferred textures are drawn as the window's
// graphics source makes them, from the files of these asset folders.
class OffscreenCanvas {
 public:
  OffscreenCanvas(int width, int height, std::vector<std::string> assetFolders = {});
  ~OffscreenCanvas();
  OffscreenCanvas(const OffscreenCanvas&) = delete;
  OffscreenCanvas& operator=(const OffscreenCanvas&) = delete;

  // False (with the reason) when SDL could not make the surface or the renderer.
  bool Ready(std::string* error) const;
  // Draws the director's current frame into the surface.
  void Draw(const Director& director);
  // Writes the surface as a PNG.
  bool SavePng(const std::string& file, std::string* error) const;
  SDL_Surface* Surface() const { return surface_; }

 private:
  class Maker final : public PictureMaker {
   public:
    explicit Maker(std::vector<std::string> folders)
        : assets_(std::move(folders)), graphics_(assets_) {}
    TexturePtr MakePicture(const std::string& file) override;
    TexturePtr MakeText(const std::string& text, const TextStyle& style,
                        float pixelsPerPoint) override;

   private:
    AssetLocator assets_;
    SdlGraphicsSource graphics_;
  };

  Maker maker_;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* sdl_ = nullptr;
  std::unique_ptr<SdlRenderer> renderer_;
  std::string problem_;
};

}  // namespace dd
