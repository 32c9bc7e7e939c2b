#pragma once

#include "platform/engine/geometry.h"

namespace dd {

// The 320 × 480 design area covers the whole output, stretched on each axis (never letterboxed).
// Design space has its origin at the bottom left, the output and the window at the top left.
constexpr float kDesignWidth = 320.0f;
constexpr float kDesignHeight = 480.0f;

inline Vec2 DesignToOutput(Vec2 design, int outputWidth, int outputHeight) {
  return {design.x * outputWidth / kDesignWidth,
          (kDesignHeight - design.y) * outputHeight / kDesignHeight};
}

// A window position (mouse) in design points, held to the design area so a drag that leaves
// the window still ends on the game's screen.
Vec2 WindowToDesign(float x, float y, int windowWidth, int windowHeight);

// A finger position (0..1 across the window) in design points.
Vec2 FingerToDesign(float x, float y);

// Pixels per design point for text that stays sharp on a large output.
float PixelsPerPoint(int outputWidth, int outputHeight);

}  // namespace dd
