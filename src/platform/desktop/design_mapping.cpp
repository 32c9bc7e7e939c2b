/*
 * Converts input positions to design points and picks window sizes and text scale, working in
 * fractions of the window so its pixel size cancels out.
 */
#include "platform/desktop/design_mapping.h"

#include <algorithm>
#include <cmath>

namespace dd {

Vec2 WindowToDesign(float x, float y, int windowWidth, int windowHeight) {
  if (windowWidth <= 0 || windowHeight <= 0) return {0.0f, 0.0f};
  const float across = std::clamp(x / static_cast<float>(windowWidth), 0.0f, 1.0f);
  const float down = std::clamp(y / static_cast<float>(windowHeight), 0.0f, 1.0f);
  return {across * kDesignWidth, (1.0f - down) * kDesignHeight};
}

// A finger at (0.25, 0.25) lands on (80, 360), since y is flipped.
Vec2 FingerToDesign(float x, float y, int windowWidth, int windowHeight) {
  return WindowToDesign(x * windowWidth, y * windowHeight, windowWidth, windowHeight);
}

WindowSize NearestPortraitSize(int width, int height) {
  // The point (2k, 3k) nearest to (width, height).
  const double k = std::round((2.0 * width + 3.0 * height) / 13.0);
  // Asked for 500 × 600, k rounds from 215.4 to 215, giving 430 × 645.
  const int units = static_cast<int>(std::max(32.0, k));
  return {2 * units, 3 * units};
}

float PixelsPerPoint(int outputWidth, int outputHeight) {
  const float scale = std::max(outputWidth / kDesignWidth, outputHeight / kDesignHeight);
  return scale > 0.0f ? scale : 1.0f;
}

}  // namespace dd
