/*
 * Turns page positions into design points and reduces several pointers to one touch. Down claims
 * the touch for one source and id; Move, Up and the Cancel that takes an id answer only that
 * owner. A refused event yields nullopt and changes no state.
 */
#include "platform/web/common/single_touch.h"

#include <algorithm>

namespace dd::web {

Vec2 CssToDesign(double x, double y, double cssWidth, double cssHeight) {
  // Written as negations so that a NaN size is caught too.
  if (!(cssWidth > 0.0) || !(cssHeight > 0.0)) return {0.0f, 0.0f};
  const double u = std::clamp(x / cssWidth, 0.0, 1.0);
  const double v = std::clamp(y / cssHeight, 0.0, 1.0);
  // The y axis flips: 120 down a 480-high canvas gives v = 0.25, so 360 points up.
  return {static_cast<float>(u * 320.0), static_cast<float>((1.0 - v) * 480.0)};
}

std::optional<TouchChange> SingleTouch::Down(Source source, long id, Vec2 point) {
  if (held_) return std::nullopt;
  held_ = true;
  source_ = source;
  id_ = id;
  last_ = point;
  return TouchChange{TouchPhase::kBegan, point};
}

std::optional<TouchChange> SingleTouch::Move(Source source, long id, Vec2 point) {
  if (!Owns(source, id)) return std::nullopt;
  last_ = point;
  return TouchChange{TouchPhase::kMoved, point};
}

std::optional<TouchChange> SingleTouch::Up(Source source, long id, Vec2 point) {
  if (!Owns(source, id)) return std::nullopt;
  held_ = false;
  last_ = point;
  return TouchChange{TouchPhase::kEnded, point};
}

std::optional<TouchChange> SingleTouch::Cancel() {
  if (!held_) return std::nullopt;
  held_ = false;
  return TouchChange{TouchPhase::kCancelled, last_};
}

std::optional<TouchChange> SingleTouch::Cancel(Source source, long id) {
  if (!Owns(source, id)) return std::nullopt;
  return Cancel();
}

}  // namespace dd::web
