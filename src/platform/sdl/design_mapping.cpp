#include "platform/sdl/design_mapping.h"

#include <algorithm>

namespace dd {
namespace {

Vec2 FromUnit(float x, float y) {
  x = std::clamp(x, 0.0f, 1.0f);
  y = std::clamp(y, 0.0f, 1.0f);
  return {x * kDesignWidth, (1.0f - y) * kDesignHeight};
}

}  // namespace

Vec2 WindowToDesign(float x, float y, int windowWidth, int windowHeight) {
  if (windowWidth <= 0 || windowHeight <= 0) return {0.0f, 0.0f};
  return FromUnit(x / windowWidth, y / windowHeight);
}

Vec2 FingerToDesign(float x, float y) {
  return FromUnit(x, y);
}

float PixelsPerPoint(int outputWidth, int outputHeight) {
  const float scale = std::max(outputWidth / kDesignWidth, outputHeight / kDesignHeight);
  return scale > 0.0f ? scale : 1.0f;
}

}  // namespace dd
