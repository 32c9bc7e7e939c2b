#pragma once

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/engine/geometry.h"
#include "support/temp_folder.h"

namespace dd {

// A temporary asset folder for one test.
class AssetFolder : public testing::TempFolder {
 public:
  AssetFolder() : TempFolder("dd_sdl_test") {}

  // A PNG of one colour.
  void WritePng(const std::string& name, int w, int h, Color4B c) const {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, c.r, c.g, c.b, c.a));
    ASSERT_EQ(IMG_SavePNG(s, File(name).c_str()), 0);
    SDL_FreeSurface(s);
  }
};

// The colour of one pixel of an RGBA32 surface.
inline Color4B PixelAt(SDL_Surface* s, int x, int y) {
  const Uint32 value = static_cast<const Uint32*>(s->pixels)[y * (s->pitch / 4) + x];
  Color4B c;
  SDL_GetRGBA(value, s->format, &c.r, &c.g, &c.b, &c.a);
  return c;
}

}  // namespace dd
