#pragma once

#include "platform/engine/geometry.h"

namespace dd {

// The 320 × 480 design area is drawn on the stage: the largest 2:3 rectangle of the output,
// centred, so the art keeps its proportion. On any other shape the bands beside it show the
// border colour and take no touches.
// Design space has its origin at the bottom left, the output and the window at the top left.
constexpr float kDesignWidth = 320.0f;
constexpr float kDesignHeight = 480.0f;

// The brown every screen's board is tinted with, so the bands read as the board's edge.
constexpr Color4B kBorderColour{66, 40, 30, 255};

// The stage within an output (or a window) of this size, origin top left.
Rect StageRect(float outputWidth, float outputHeight);

inline Vec2 DesignToOutput(Vec2 design, int outputWidth, int outputHeight) {
  const Rect stage = StageRect(static_cast<float>(outputWidth), static_cast<float>(outputHeight));
  return {stage.x + design.x * stage.width / kDesignWidth,
          stage.y + (kDesignHeight - design.y) * stage.height / kDesignHeight};
}

// A window position (mouse) in design points, held to the stage so a drag that leaves it still
// ends on the game's screen.
Vec2 WindowToDesign(float x, float y, int windowWidth, int windowHeight);

// A finger position (0..1 across the window) in design points, held to the stage like the mouse.
Vec2 FingerToDesign(float x, float y, int windowWidth, int windowHeight);

// Whether a window position lies on the stage; a touch that begins in a band does nothing.
bool OnStage(float x, float y, int windowWidth, int windowHeight);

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
