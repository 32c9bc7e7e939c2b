#pragma once

#include <algorithm>
#include <cmath>

namespace dd {

// How the backends lay a label's rendered lines into its box, in output pixels.

// Points at a pixel scale, rounded to whole pixels and never negative.
inline int TextPixels(float points, float scale) {
  return std::max(0, static_cast<int>(std::lround(points * scale)));
}

// Where `used` pixels start within `room`: at the start (0), centred (1) or at the end (2);
// negative when they do not fit.
inline int AlignedOffset(int room, int used, int where) {
  if (where == 1) return (room - used) / 2;
  if (where == 2) return room - used;
  return 0;
}

}  // namespace dd
