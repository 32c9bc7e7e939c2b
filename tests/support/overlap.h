#pragma once

#include <algorithm>

#include "platform/engine/geometry.h"

namespace dd::testing {

// Whether two rectangles share more than a sliver of a point each way, so that one hides part of
// the other.
inline bool Overlap(Rect a, Rect b) {
  const float w = std::min(a.x + a.width, b.x + b.width) - std::max(a.x, b.x);
  const float h = std::min(a.y + a.height, b.y + b.height) - std::max(a.y, b.y);
  return w > 1.0f && h > 1.0f;
}

}  // namespace dd::testing
