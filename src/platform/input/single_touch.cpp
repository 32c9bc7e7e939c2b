/*
 * Lets one pointer own the touch from Down until Up or Cancel. An empty result means the event
 * changes nothing for the game; Owns makes that choice for moves, ends and the cancelling of one
 * pointer.
 */
#include "platform/input/single_touch.h"

namespace dd {

std::optional<TouchChange> SingleTouch::Down(Source source, Id id, Vec2 point) {
  if (held_) return std::nullopt;
  held_ = true;
  source_ = source;
  id_ = id;
  last_ = point;
  return TouchChange{TouchPhase::kBegan, point};
}

std::optional<TouchChange> SingleTouch::Move(Source source, Id id, Vec2 point) {
  if (!Owns(source, id)) return std::nullopt;
  last_ = point;
  return TouchChange{TouchPhase::kMoved, point};
}

std::optional<TouchChange> SingleTouch::Up(Source source, Id id, Vec2 point) {
  if (!Owns(source, id)) return std::nullopt;
  // Another finger already down does not take over: its moves stay ignored until it goes down
  // anew.
  held_ = false;
  last_ = point;
  return TouchChange{TouchPhase::kEnded, point};
}

std::optional<TouchChange> SingleTouch::Cancel() {
  if (!held_) return std::nullopt;
  held_ = false;
  return TouchChange{TouchPhase::kCancelled, last_};
}

std::optional<TouchChange> SingleTouch::Cancel(Source source, Id id) {
  if (!Owns(source, id)) return std::nullopt;
  return Cancel();
}

bool SingleTouch::Owns(Source source, Id id) const {
  // The source and id outlive the touch, so held_ must be tested as well.
  return held_ && source == source_ && id.device == id_.device && id.finger == id_.finger;
}

}  // namespace dd
