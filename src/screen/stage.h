#pragma once

#include "platform/engine/geometry.h"

namespace dd {

// Screens draw on a picture node of this size stretched over the window.
constexpr float kStageWidth = 480.0f;
constexpr float kStageHeight = 800.0f;
constexpr Vec2 kStageCentre{kStageWidth * 0.5f, kStageHeight * 0.5f};

// The round back button in the top-left corner of the shop, the inventory and the treasure room,
// in design points.
constexpr Rect kCornerBackArea{-5, 438, 50, 50};

// The stage's x and y scale for a window of the given size in design points.
inline Vec2 StageScale(Size winSize) {
  return {winSize.width * 100.0f / kStageWidth / 100.0f,
          winSize.height * 100.0f / kStageHeight / 100.0f};
}

}  // namespace dd
