/*
 * Turns window positions into design points by way of the stage, which StageRect works out afresh
 * from the window size on each call. A position becomes a fraction of the stage, is clamped to
 * 0..1 and then scaled, with y flipped. Window sizes and the text scale are worked out without the
 * stage.
 */
#include "platform/sdl/design_mapping.h"

#include <algorithm>
#include <cmath>

namespace dd {

Rect StageRect(float outputWidth, float outputHeight) {
  // Written as a negation so that NaN is turned away too.
  if (!(outputWidth > 0.0f) || !(outputHeight > 0.0f)) return {};
  // The smaller ratio fits both sides: 800 × 600 gives 1.25, a 400 × 600 stage starting at x =
  // 200.
  const float scale = std::min(outputWidth / kDesignWidth, outputHeight / kDesignHeight);
  const float width = kDesignWidth * scale;
  const float height = kDesignHeight * scale;
  return {(outputWidth - width) * 0.5f, (outputHeight - height) * 0.5f, width, height};
}

Vec2 WindowToDesign(float x, float y, int windowWidth, int windowHeight) {
  const Rect stage = StageRect(static_cast<float>(windowWidth), static_cast<float>(windowHeight));
  if (stage.width <= 0.0f) return {0.0f, 0.0f};
  const float across = std::clamp((x - stage.x) / stage.width, 0.0f, 1.0f);
  const float down = std::clamp((y - stage.y) / stage.height, 0.0f, 1.0f);
  return {across * kDesignWidth, (1.0f - down) * kDesignHeight};
}

Vec2 FingerToDesign(float x, float y, int windowWidth, int windowHeight) {
  return WindowToDesign(x * windowWidth, y * windowHeight, windowWidth, windowHeight);
}

bool OnStage(float x, float y, int windowWidth, int windowHeight) {
  const Rect stage = StageRect(static_cast<float>(windowWidth), static_cast<float>(windowHeight));
  // Half a pixel of slack: the stage of an odd-sized window does not fill its last pixel.
  return x >= stage.x - 0.5f && x <= stage.x + stage.width + 0.5f && y >= stage.y - 0.5f &&
         y <= stage.y + stage.height + 0.5f;
}

// Projects the size onto the line of 2:3 sizes: 500 × 500 gives k = 192.3, rounded to 192, so 384
// × 576.
WindowSize NearestPortraitSize(int width, int height) {
  // The point (2k, 3k) nearest to (width, height).
  const double k = std::round((2.0 * width + 3.0 * height) / 13.0);
  const int units = static_cast<int>(std::max(32.0, k));
  return {2 * units, 3 * units};
}

float PixelsPerPoint(int outputWidth, int outputHeight) {
  // The larger ratio, unlike the stage's: 800 × 600 gives 2.5.
  const float scale = std::max(outputWidth / kDesignWidth, outputHeight / kDesignHeight);
  return scale > 0.0f ? scale : 1.0f;
}

}  // namespace dd
