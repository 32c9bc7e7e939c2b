/*
 * Compares DecodePicture with SDL_image, pixel by pixel, over PNG files generated on the spot.
 * WriteKind makes a file from a PngKind, ThroughSdlImage gives the reference pixels, and Decoded
 * gives those of the function under test along with its size and format. A second test damages one
 * good file in several ways and expects null with one warning each, then checks that a BMP under a
 * PNG name still decodes.
 */
#include "platform/sdl/picture_file.h"

#include <SDL_image.h>
#include <gtest/gtest.h>
#include <png.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/log.h"
#include "sdl/sdl_fixture.h"

namespace dd {
namespace {

// One kind of PNG file, written with libpng so every colour type, depth and chunk can be made.
struct PngKind {
  const char* name;
  int colorType;
  int bitDepth;
  bool interlaced;
  bool gamma;         // a gAMA chunk that a gamma-correcting reader would act on
  bool transparency;  // a tRNS chunk (a colour key, or palette alpha)
};

// Every sample gets a different value, so a channel out of place or off by one shows.
unsigned char Sample(int x, int y, int channel) {
  // The cast keeps the sum modulo 256: Sample(1, 1, 0) is 37 + 91 + 0 + 1 = 129, and Sample(12, 6,
  // 0) is 992, which wraps to 224.
  return static_cast<unsigned char>(x * 37 + y * 91 + channel * 53 + (x * y) % 7);
}

// A failed ASSERT leaves only this helper, not the test that called it.
void WriteKind(const std::string& path, const PngKind& kind, int w, int h) {
  FILE* file = std::fopen(path.c_str(), "wb");
  ASSERT_NE(file, nullptr);
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  // libpng reports an error by jumping back here with a nonzero value, so this must come before
  // the calls that write.
  ASSERT_EQ(setjmp(png_jmpbuf(png)), 0);
  png_init_io(png, file);
  png_set_IHDR(png, info, w, h, kind.bitDepth, kind.colorType,
               kind.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  if (kind.gamma) png_set_gAMA(png, info, 1.0 / 1.8);
  std::vector<png_color> palette;
  if (kind.colorType == PNG_COLOR_TYPE_PALETTE) {
    // Sixteen entries, matching the index (x + y) % 16 used for the pixels below.
    for (int i = 0; i < 16; ++i)
      palette.push_back({Sample(i, 0, 0), Sample(i, 1, 1), Sample(i, 2, 2)});
    png_set_PLTE(png, info, palette.data(), static_cast<int>(palette.size()));
  }
  // One call serves both uses of tRNS: a palette takes the three alphas, for entries 0 to 2, and
  // leaves later entries opaque; other types take the key, with a count of 0.
  if (kind.transparency) {
    png_byte alphas[3] = {0, 128, 200};
    png_color_16 key{};
    // The key is the colour of pixel (1, 1), which is 129, 182, 235 in an RGB file, so at least
    // that pixel turns transparent.
    key.red = Sample(1, 1, 0);
    key.green = Sample(1, 1, 1);
    key.blue = Sample(1, 1, 2);
    key.gray = Sample(1, 1, 0);
    png_set_tRNS(png, info, alphas, kind.colorType == PNG_COLOR_TYPE_PALETTE ? 3 : 0, &key);
  }
  // Palette, gamma and transparency have to be set by now, as this writes the chunks that precede
  // the image data.
  png_write_info(png, info);
  const int channels = png_get_channels(png, info);
  const int bytesPerSample = kind.bitDepth == 16 ? 2 : 1;
  std::vector<std::vector<png_byte>> rows(h);
  std::vector<png_bytep> rowPointers;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      for (int c = 0; c < channels; ++c) {
        const unsigned char value = kind.colorType == PNG_COLOR_TYPE_PALETTE
                                        ? static_cast<unsigned char>((x + y) % 16)
                                        : Sample(x, y, c);
        rows[y].push_back(value);
        // PNG stores the high byte first, so value is the significant one; a different low byte
        // exposes a reader that takes the wrong half.
        if (bytesPerSample == 2) rows[y].push_back(static_cast<png_byte>(value ^ 0x5A));
      }
    }
    rowPointers.push_back(rows[y].data());
  }
  // Also makes all the passes of an interlaced file, so the rows are handed over once.
  png_write_image(png, rowPointers.data());
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  std::fclose(file);
}

// The pixels SDL_image gives for the file, made RGBA32: what every picture looked like before
// pictures were read directly.
std::vector<Uint32> ThroughSdlImage(const std::string& path) {
  SDL_Surface* loaded = IMG_Load(path.c_str());
  if (!loaded) return {};
  // SDL_image may return another layout for each kind of file; one common format makes the pixels
  // comparable.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  std::vector<Uint32> pixels;
  for (int y = 0; y < rgba->h; ++y) {
    const auto* row =
        reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch);
    pixels.insert(pixels.end(), row, row + rgba->w);
  }
  SDL_FreeSurface(rgba);
  return pixels;
}

// Unlike ThroughSdlImage this converts nothing, so format reports what DecodePicture really
// returned. On failure the outputs keep the caller's values.
std::vector<Uint32> Decoded(const std::string& path, int* w, int* h, Uint32* format) {
  SDL_Surface* surface = DecodePicture(path);
  if (!surface) return {};
  *w = surface->w;
  *h = surface->h;
  *format = surface->format->format;
  std::vector<Uint32> pixels;
  for (int y = 0; y < surface->h; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) +
                                                      y * surface->pitch);
    pixels.insert(pixels.end(), row, row + surface->w);
  }
  SDL_FreeSurface(surface);
  return pixels;
}

TEST(PictureFileTest, EveryKindOfPngDecodesToTheSamePixelsAsSdlImageGave) {
  const PngKind kinds[] = {
      {"rgb", PNG_COLOR_TYPE_RGB, 8, false, false, false},
      {"rgba", PNG_COLOR_TYPE_RGB_ALPHA, 8, false, false, false},
      {"rgb16", PNG_COLOR_TYPE_RGB, 16, false, false, false},
      {"rgba16", PNG_COLOR_TYPE_RGB_ALPHA, 16, false, false, false},
      {"rgba_interlaced", PNG_COLOR_TYPE_RGB_ALPHA, 8, true, false, false},
      {"rgb_interlaced", PNG_COLOR_TYPE_RGB, 8, true, false, false},
      {"rgb_gamma", PNG_COLOR_TYPE_RGB, 8, false, true, false},
      {"rgb_colour_key", PNG_COLOR_TYPE_RGB, 8, false, false, true},
      {"grey", PNG_COLOR_TYPE_GRAY, 8, false, false, false},
      {"grey_alpha", PNG_COLOR_TYPE_GRAY_ALPHA, 8, false, false, false},
      {"palette", PNG_COLOR_TYPE_PALETTE, 8, false, false, false},
      {"palette_alpha", PNG_COLOR_TYPE_PALETTE, 8, false, false, true},
  };
  AssetFolder folder;
  for (const PngKind& kind : kinds) {
    SCOPED_TRACE(kind.name);
    // Odd sizes, so rows are not a round number of bytes.
    const std::string path = folder.File(std::string(kind.name) + ".png");
    WriteKind(path, kind, 13, 7);
    const std::vector<Uint32> before = ThroughSdlImage(path);
    // A reference that failed to load is empty and could match an equally empty result, so its 91
    // pixels are required first.
    ASSERT_EQ(before.size(), 13u * 7u);
    int w = 0;
    int h = 0;
    Uint32 format = 0;
    const std::vector<Uint32> now = Decoded(path, &w, &h, &format);
    EXPECT_EQ(w, 13);
    EXPECT_EQ(h, 7);
    EXPECT_EQ(format, static_cast<Uint32>(SDL_PIXELFORMAT_RGBA32));
    EXPECT_EQ(now, before);
  }
}

std::vector<std::string> g_warnings;

void Capture(LogLevel level, const std::string& line) {
  if (level == LogLevel::kWarning) g_warnings.push_back(line);
}

TEST(PictureFileTest, ABrokenPictureIsNullWithAWarningAndAnotherFormatStillReads) {
  AssetFolder folder;
  const std::string whole = folder.File("whole.png");
  WriteKind(whole, {"rgba", PNG_COLOR_TYPE_RGB_ALPHA, 8, false, false, false}, 40, 30);
  std::string bytes;
  {
    FILE* file = std::fopen(whole.c_str(), "rb");
    char buffer[4096];
    std::size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) bytes.append(buffer, got);
    std::fclose(file);
  }
  const auto write = [&](const std::string& name, const std::string& content) {
    FILE* file = std::fopen(folder.File(name).c_str(), "wb");
    std::fwrite(content.data(), 1, content.size(), file);
    std::fclose(file);
    return folder.File(name);
  };
  std::string corrupt = bytes;
  // Flips all eight bits of the middle byte and leaves the length as it was.
  corrupt[bytes.size() / 2] = static_cast<char>(corrupt[bytes.size() / 2] ^ 0xFF);
  // Half a file, a damaged file, the 8-byte PNG signature alone, and text without a signature.
  const std::string broken[] = {
      write("cut.png", bytes.substr(0, bytes.size() / 2)), write("corrupt.png", corrupt),
      write("header.png", bytes.substr(0, 8)), write("text.png", "not a picture at all")};

  g_warnings.clear();
  SetLogSink(Capture);
  for (const std::string& path : broken) {
    SCOPED_TRACE(path);
    // Taken before the call, so exactly one new warning per file is required, and it must name the
    // path.
    const std::size_t warned = g_warnings.size();
    EXPECT_EQ(DecodePicture(path), nullptr);
    ASSERT_EQ(g_warnings.size(), warned + 1);
    EXPECT_NE(g_warnings.back().find(path), std::string::npos);
  }
  SetLogSink(nullptr);

  // A picture in another format (a BMP under a PNG's name) is still SDL_image's to read.
  SDL_Surface* bmp = SDL_CreateRGBSurfaceWithFormat(0, 5, 4, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(bmp, nullptr, SDL_MapRGBA(bmp->format, 10, 20, 30, 255));
  ASSERT_EQ(SDL_SaveBMP(bmp, folder.File("bmp.png").c_str()), 0);
  SDL_FreeSurface(bmp);
  SDL_Surface* read = DecodePicture(folder.File("bmp.png"));
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->format->format, static_cast<Uint32>(SDL_PIXELFORMAT_RGBA32));
  // The far corner of the 5 by 4 picture.
  const Color4B c = PixelAt(read, 4, 3);
  EXPECT_EQ(c.r, 10);
  EXPECT_EQ(c.g, 20);
  EXPECT_EQ(c.b, 30);
  SDL_FreeSurface(read);
}

}  // namespace
}  // namespace dd
