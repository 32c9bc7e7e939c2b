/*
 * Scales a canvas position to the design area and flips y.
 */
#include "platform/web/common/css_mapping.h"

#include <algorithm>

#include "platform/engine/design_size.h"

namespace dd::web {

Vec2 CssToDesign(double x, double y, double cssWidth, double cssHeight) {
  // Written as negations so a NaN size also lands here, before the divisions.
  if (!(cssWidth > 0.0) || !(cssHeight > 0.0)) return {0.0f, 0.0f};
  const double u = std::clamp(x / cssWidth, 0.0, 1.0);
  const double v = std::clamp(y / cssHeight, 0.0, 1.0);
  return {static_cast<float>(u * kDesignWidth), static_cast<float>((1.0 - v) * kDesignHeight)};
}

}  // namespace dd::web
