#include "platform/sdl/sdl_graphics_source.h"

#include <SDL_image.h>

#include <cmath>

#include "platform/desktop/png_size.h"
#include "platform/log.h"
#include "platform/sdl/picture_file.h"
#include "platform/sdl/sdl_texture.h"

namespace dd {

SdlGraphicsSource::SdlGraphicsSource(AssetLocator& assets)
    : assets_(assets), text_(std::make_shared<TextRaster>(assets)) {
  if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) {
    LogWarning(std::string("PNG support is missing: ") + IMG_GetError());
  }
}

void SdlGraphicsSource::SetPixelScale(float pixelsPerPoint) {
  if (pixelsPerPoint > 0.0f && std::isfinite(pixelsPerPoint)) pixelScale_ = pixelsPerPoint;
}

TexturePtr SdlGraphicsSource::LoadTexture(const std::string& file) {
  const std::string path = assets_.Find(file);
  if (path.empty()) return nullptr;
  int width = 0;
  int height = 0;
  if (ReadPngSize(path, &width, &height)) return SdlTexture::FromFile(path, width, height);
  // Not a PNG we can size from its header: decoding it now is the only way to know its size,
  // or that it is no picture at all.
  return SdlTexture::FromSurface(DecodePicture(path));
}

TextImage SdlGraphicsSource::RenderText(const std::string& text, const TextStyle& style) {
  TextRaster::Picture picture = text_->Draw(text, style, pixelScale_);
  TextImage image;
  image.size = picture.size;
  if (picture.pixels) {
    image.texture =
        SdlTexture::Redrawable(picture.pixels, [raster = text_, text, style, scale = pixelScale_] {
          return raster->Draw(text, style, scale).pixels;
        });
  }
  return image;
}

}  // namespace dd
