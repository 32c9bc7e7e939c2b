/*
 * Sizes pictures and text and hands them out as deferred textures, which carry what is needed to
 * make the pixels later. A picture goes from name to path to the size in its header. Text passes
 * through FontReady and is measured at the current pixel scale, so a new scale reaches only text
 * rendered after it.
 */
#include "platform/headless/headless_graphics_source.h"

#include <cmath>
#include <vector>

#include "platform/desktop/deferred_texture.h"
#include "platform/desktop/png_size.h"
#include "platform/log.h"
#include "platform/text/text_layout.h"

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_NO_LINEAR
#define STBI_NO_HDR
#include <stb/stb_image.h>

namespace dd {

void HeadlessGraphicsSource::SetPixelScale(float pixelsPerPoint) {
  // Zero, negative, infinite and NaN scales are ignored and the previous one stays.
  if (pixelsPerPoint > 0.0f && std::isfinite(pixelsPerPoint)) pixelScale_ = pixelsPerPoint;
}

TexturePtr HeadlessGraphicsSource::LoadTexture(const std::string& file) {
  const std::string path = assets_.Find(file);
  if (path.empty()) return nullptr;
  int width = 0;
  int height = 0;
  int channels = 0;
  // Our pictures are PNGs; another kind is sized from its own header, which costs a little more.
  if (!ReadPngSize(path, &width, &height) && !stbi_info(path.c_str(), &width, &height, &channels)) {
    LogWarning("cannot read picture '" + path + "': not a picture");
    return nullptr;
  }
  return std::make_shared<DeferredPicture>(file, width, height);
}

bool HeadlessGraphicsSource::FontReady() {
  if (fontTried_) return font_.Loaded();
  // Set before the attempt, so a failure counts too: the font is looked for once and its warning
  // is not repeated for every label.
  fontTried_ = true;
  const std::string path = assets_.FindFont();
  if (path.empty()) return false;
  std::vector<unsigned char> bytes;
  if (!web::ReadFileBytes(path, &bytes)) {
    LogWarning("cannot open font '" + path + "'");
    return false;
  }
  if (!font_.Load(std::move(bytes))) LogWarning("cannot open font '" + path + "'");
  return font_.Loaded();
}

TextImage HeadlessGraphicsSource::RenderText(const std::string& text, const TextStyle& style) {
  TextImage image;
  // Without a font the caller still gets the style's box as the size, with a null texture.
  image.size = style.box;
  if (!FontReady()) return image;
  const web::TextExtent extent = web::MeasureText(font_, text, style, pixelScale_);
  image.size = extent.size;
  // Text that measures zero pixels wide keeps its measured size but gets no texture.
  if (extent.pixelWidth > 0) {
    image.texture = std::make_shared<DeferredText>(text, style, pixelScale_, extent.pixelWidth,
                                                   extent.pixelHeight);
  }
  return image;
}

}  // namespace dd
