#include "platform/sdl/picture_file.h"

#include <SDL_image.h>
#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/log.h"

namespace dd {
namespace {

constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
// Far beyond any picture of ours, and small enough that width × height × 4 fits an int.
constexpr unsigned kLargestSide = 16384;

// One PNG read straight into the RGBA32 surface that is kept: no decoded copy in another layout
// is ever made, so a picture costs its final size and nothing more while it is read.
struct DirectRead {
  FILE* file = nullptr;
  png_structp png = nullptr;
  png_infop info = nullptr;
  SDL_Surface* surface = nullptr;
  std::vector<png_bytep> rows;
  bool otherKind = false;
  char error[160] = "";
};

void StopReading(png_structp png, png_const_charp message) {
  auto* read = static_cast<DirectRead*>(png_get_error_ptr(png));
  std::snprintf(read->error, sizeof read->error, "%s", message);
  png_longjmp(png, 1);
}

void IgnoreWarning(png_structp, png_const_charp) {}

// Everything libpng may jump out of lives in `read`, so nothing is left half made.
bool ReadInto(DirectRead* read) {
  if (setjmp(png_jmpbuf(read->png))) return false;
  png_init_io(read->png, read->file);
  png_set_sig_bytes(read->png, sizeof kSignature);
  png_read_info(read->png, read->info);
  const png_uint_32 width = png_get_image_width(read->png, read->info);
  const png_uint_32 height = png_get_image_height(read->png, read->info);
  const int type = png_get_color_type(read->png, read->info);
  // Only true colour, with or without alpha, is read here; grey, palettes and colour keys
  // take SDL_image's own path, so every picture keeps exactly the pixels it always had.
  if ((type != PNG_COLOR_TYPE_RGB && type != PNG_COLOR_TYPE_RGB_ALPHA) ||
      png_get_valid(read->png, read->info, PNG_INFO_tRNS) || width == 0 || height == 0 ||
      width > kLargestSide || height > kLargestSide) {
    read->otherKind = true;
    return false;
  }
  png_set_strip_16(read->png);
  png_set_interlace_handling(read->png);
  if (type == PNG_COLOR_TYPE_RGB) png_set_filler(read->png, 0xFF, PNG_FILLER_AFTER);
  png_read_update_info(read->png, read->info);
  if (png_get_rowbytes(read->png, read->info) != static_cast<png_size_t>(width) * 4) {
    read->otherKind = true;
    return false;
  }
  read->surface = SDL_CreateRGBSurfaceWithFormat(
      0, static_cast<int>(width), static_cast<int>(height), 32, SDL_PIXELFORMAT_RGBA32);
  if (!read->surface) {
    std::snprintf(read->error, sizeof read->error, "%s", SDL_GetError());
    return false;
  }
  read->rows.resize(height);
  for (png_uint_32 y = 0; y < height; ++y) {
    read->rows[y] = static_cast<png_bytep>(read->surface->pixels) + y * read->surface->pitch;
  }
  png_read_image(read->png, read->rows.data());
  png_read_end(read->png, nullptr);
  return true;
}

// The picture read directly; null with `otherKind` set for a PNG it leaves to SDL_image, or
// with `error` set for a file that is broken.
SDL_Surface* ReadDirectly(const std::string& path, bool* otherKind, std::string* error) {
  DirectRead read;
  read.file = std::fopen(path.c_str(), "rb");
  unsigned char signature[sizeof kSignature] = {};
  if (!read.file || std::fread(signature, 1, sizeof signature, read.file) != sizeof signature ||
      std::memcmp(signature, kSignature, sizeof kSignature) != 0) {
    if (read.file) std::fclose(read.file);
    *otherKind = true;
    return nullptr;
  }
  read.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &read, StopReading, IgnoreWarning);
  read.info = read.png ? png_create_info_struct(read.png) : nullptr;
  const bool started = read.info != nullptr;
  const bool done = started && ReadInto(&read);
  png_destroy_read_struct(read.png ? &read.png : nullptr, read.info ? &read.info : nullptr,
                          nullptr);
  std::fclose(read.file);
  if (done) return read.surface;
  SDL_FreeSurface(read.surface);
  *otherKind = read.otherKind || !started;
  *error = read.error;
  return nullptr;
}

}  // namespace

SDL_Surface* DecodePicture(const std::string& path) {
  bool otherKind = false;
  std::string error;
  if (SDL_Surface* pixels = ReadDirectly(path, &otherKind, &error)) return pixels;
  if (!otherKind) {
    LogWarning("cannot read picture '" + path + "': " + error);
    return nullptr;
  }
  SDL_Surface* loaded = IMG_Load(path.c_str());
  if (!loaded) {
    LogWarning("cannot read picture '" + path + "': " + IMG_GetError());
    return nullptr;
  }
  if (loaded->format->format == SDL_PIXELFORMAT_RGBA32) return loaded;
  SDL_Surface* pixels = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (!pixels) LogWarning("cannot convert picture '" + path + "': " + SDL_GetError());
  return pixels;
}

}  // namespace dd
