#pragma once

#include "platform/engine/design_size.h"
#include "platform/engine/geometry.h"

namespace dd {

// The design area fills the whole output in both directions, as the game has always been shown
// on every screen. The window keeps a 2:3 shape (see NearestPortraitSize), so there it is never
// distorted; a fullscreen of another shape stretches it.
// Design space has its origin at the bottom left, the output and the window at the top left.

inline Vec2 DesignToOutput(Vec2 design, int outputWidth, int outputHeight) {
  return {design.x * outputWidth / kDesignWidth,
          (kDesignHeight - design.y) * outputHeight / kDesignHeight};
}

// A window position (mouse) in design points, held to the window so a drag that leaves it still
// ends on the game's screen.
Vec2 WindowToDesign(float x, float y, int windowWidth, int windowHeight);

// A finger position (0..1 across the window) in design points, held to the window like the mouse.
Vec2 FingerToDesign(float x, float y, int windowWidth, int windowHeight);

// The 2:3 window size nearest to the one asked for (never below 64 × 96).
struct WindowSize {
  int width = 0;
  int height = 0;
  bool operator==(const WindowSize& o) const { return width == o.width && height == o.height; }
  bool operator!=(const WindowSize& o) const { return !(*this == o); }
};
WindowSize NearestPortraitSize(int width, int height);

// Pixels per design point for text that stays sharp on a large output.
float PixelsPerPoint(int outputWidth, int outputHeight);

}  // namespace dd
