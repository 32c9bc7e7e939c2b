#pragma once

#include "platform/engine/geometry.h"

namespace dd {

// Screens draw on a 480 × 800 picture node stretched over the window: these are its x and y
// scale for a window of the given size in design points.
inline Vec2 StageScale(Size winSize) {
  return {winSize.width * 100.0f / 480.0f / 100.0f, winSize.height * 100.0f / 800.0f / 100.0f};
}

}  // namespace dd
