/*
 * Turns asset names into GL textures and strings into text images. A picture comes from the page's
 * decoded bitmaps if one is waiting there, otherwise from PNG bytes decoded here with stb_image.
 * Text uses a font loaded on first need, is laid out at the current pixel scale and gets a texture
 * of its own. A missing or unreadable picture or font is logged and leaves the caller with a null
 * texture.
 */
#include "platform/web/web_graphics_source.h"

#include <emscripten.h>

#include <cmath>
#include <vector>

#include "platform/log.h"
#include "platform/text/text_layout.h"
#include "platform/web/gl_renderer.h"

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_NO_STDIO
#define STBI_FAILURE_USERMSG
#include <stb/stb_image.h>

// The page decodes the title's pictures with the browser while the game's own files arrive (a
// browser decodes them off the main thread, where this module's decoder held the start up);
// Module.ddPictures holds them by path until the game asks for them, once.
// clang-format off
EM_JS(int, dd_decoded_picture_size, (const char* pathPtr, int* size), {
  var bitmap = Module.ddPictures && Module.ddPictures.get(UTF8ToString(pathPtr));
  if (!bitmap) return 0;
  HEAP32[size >> 2] = bitmap.width;
  HEAP32[(size >> 2) + 1] = bitmap.height;
  return 1;
});

// Fills the bound texture with the decoded picture and lets the page forget it.
EM_JS(void, dd_upload_decoded_picture, (const char* pathPtr), {
  var path = UTF8ToString(pathPtr);
  var bitmap = Module.ddPictures.get(path);
  Module.ddPictures.delete(path);
  GLctx.texImage2D(GLctx.TEXTURE_2D, 0, GLctx.RGBA, GLctx.RGBA, GLctx.UNSIGNED_BYTE, bitmap);
  bitmap.close();
});
// clang-format on

namespace dd::web {
namespace {

constexpr const char* kFontFile = "DejaVuSans.ttf";

// The size has to be read first, because the upload removes the bitmap from the page's map and
// closes it. The new texture must still be bound when the upload runs, since that fills whichever
// texture is bound.
TexturePtr DecodedByThePage(const std::string& path) {
  int size[2] = {0, 0};
  if (!dd_decoded_picture_size(path.c_str(), size)) return nullptr;
  const GLuint id = NewBoundTexture();
  dd_upload_decoded_picture(path.c_str());
  return std::make_shared<GlTexture>(size[0], size[1], id);
}

}  // namespace

WebGraphicsSource::WebGraphicsSource(std::string assetFolder) : folder_(std::move(assetFolder)) {}

void WebGraphicsSource::SetPixelScale(float pixelsPerPoint) {
  // Zero, negative, infinite and NaN scales are ignored and the previous scale stays.
  if (pixelsPerPoint > 0.0f && std::isfinite(pixelsPerPoint)) pixelScale_ = pixelsPerPoint;
}

TexturePtr WebGraphicsSource::LoadTexture(const std::string& file) {
  const std::string path = folder_ + "/" + file;
  // The page gives a bitmap out once, so a second load of the same path falls through to the
  // packed file.
  if (TexturePtr decoded = file.empty() ? nullptr : DecodedByThePage(path)) return decoded;
  std::vector<unsigned char> bytes;
  if (file.empty() || !ReadFileBytes(path, &bytes)) {
    LogWarning("missing asset '" + file + "'");
    return nullptr;
  }
  int width = 0;
  int height = 0;
  int channels = 0;
  // The final 4 forces RGBA whatever the PNG holds; channels only receives the file's own count.
  stbi_uc* pixels = stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &width,
                                          &height, &channels, 4);
  if (!pixels) {
    LogWarning("cannot read picture '" + file + "': " + stbi_failure_reason());
    return nullptr;
  }
  auto texture = std::make_shared<GlTexture>(width, height, pixels);
  stbi_image_free(pixels);
  return texture;
}

bool WebGraphicsSource::FontReady() {
  if (!fontTried_) {
    // Set before the attempt, so a missing or broken font is logged once and not read again for
    // each text.
    fontTried_ = true;
    std::vector<unsigned char> bytes;
    if (!ReadFileBytes(folder_ + "/" + kFontFile, &bytes)) {
      LogWarning(std::string("missing asset '") + kFontFile + "'");
    } else if (!font_.Load(std::move(bytes))) {
      LogWarning(std::string("cannot read the font '") + kFontFile + "'");
    }
  }
  return font_.Loaded();
}

TextImage WebGraphicsSource::RenderText(const std::string& text, const TextStyle& style) {
  TextImage image;
  image.size = style.box;
  if (!FontReady()) return image;
  TextPicture picture = LayOutText(font_, text, style, pixelScale_);
  image.size = picture.size;
  if (picture.pixels.width == 0) return image;
  // Every pixel is white with its coverage as alpha: coverages 0 and 128 become 255,255,255,0 and
  // 255,255,255,128.
  std::vector<std::uint8_t> rgba(picture.pixels.alpha.size() * 4, 255);
  for (std::size_t i = 0; i < picture.pixels.alpha.size(); ++i) {
    rgba[i * 4 + 3] = picture.pixels.alpha[i];
  }
  image.texture =
      std::make_shared<GlTexture>(picture.pixels.width, picture.pixels.height, rgba.data());
  return image;
}

}  // namespace dd::web
