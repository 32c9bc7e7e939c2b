#pragma once

// A forged picture read back as RGBA pixels, with the few measures the art checks need: how
// much of a box is covered, how light a pixel is to the eye, and the contrast of two lights.

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

namespace dd::forge {

struct Rgba {
  double r, g, b, a;  // 0..1, not premultiplied
};

class ForgedPixels {
 public:
  explicit ForgedPixels(const std::string& file) {
    SDL_Surface* loaded = IMG_Load((std::string(DD_ASSET_DIR) + "/" + file).c_str());
    if (!loaded) return;
    surface_ = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
  }
  ~ForgedPixels() { SDL_FreeSurface(surface_); }
  ForgedPixels(const ForgedPixels&) = delete;
  ForgedPixels& operator=(const ForgedPixels&) = delete;

  bool Loaded() const { return surface_ != nullptr; }
  int Width() const { return surface_ ? surface_->w : 0; }
  int Height() const { return surface_ ? surface_->h : 0; }

  Rgba At(int x, int y) const {
    const auto* p =
        static_cast<const std::uint8_t*>(surface_->pixels) + y * surface_->pitch + x * 4;
    return {p[0] / 255.0, p[1] / 255.0, p[2] / 255.0, p[3] / 255.0};
  }

  // The share of the box (x, y, w, h) whose pixels are at least this opaque.
  double Coverage(int x, int y, int w, int h, double alpha) const {
    int covered = 0;
    for (int j = y; j < y + h; ++j)
      for (int i = x; i < x + w; ++i) covered += At(i, j).a >= alpha;
    return double(covered) / (w * h);
  }

 private:
  SDL_Surface* surface_ = nullptr;
};

// The pixel laid over a solid background, as ordinary alpha blending shows it.
inline Rgba Over(Rgba p, Rgba under) {
  return {p.r * p.a + under.r * (1 - p.a), p.g * p.a + under.g * (1 - p.a),
          p.b * p.a + under.b * (1 - p.a), 1};
}

// Relative luminance of an sRGB colour, as the contrast guidelines for text define it.
inline double Luminance(Rgba c) {
  auto lin = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
  return 0.2126 * lin(c.r) + 0.7152 * lin(c.g) + 0.0722 * lin(c.b);
}

inline double Contrast(double lumA, double lumB) {
  return (std::max(lumA, lumB) + 0.05) / (std::min(lumA, lumB) + 0.05);
}

}  // namespace dd::forge
