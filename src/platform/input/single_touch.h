#pragma once

#include <cstdint>
#include <optional>

#include "platform/engine/director.h"
#include "platform/engine/geometry.h"

namespace dd {

struct TouchChange {
  TouchPhase phase = TouchPhase::kBegan;
  Vec2 point;  // design points
};

// The fingers and the mouse as the game's one touch: while a finger or the left button is down,
// every other finger and the mouse are ignored, so neither a second finger nor a mouse copy of
// the finger ever doubles or moves the touch. Each backend maps its own events to design points
// and says which pointer they come from.
class SingleTouch {
 public:
  enum class Source { kMouse, kFinger };
  // A finger is its number on its device: a desktop has several touch devices, each numbering
  // its own fingers, while a page numbers them across the page. The mouse is {}.
  struct Id {
    std::int64_t device = 0;
    std::int64_t finger = 0;
  };

  std::optional<TouchChange> Down(Source source, Id id, Vec2 point);
  std::optional<TouchChange> Move(Source source, Id id, Vec2 point);
  std::optional<TouchChange> Up(Source source, Id id, Vec2 point);
  // Ends the touch still held at its last point: the game went to the background mid-press.
  std::optional<TouchChange> Cancel();
  // The system took this pointer away (a browser's own gesture); any other is left alone.
  std::optional<TouchChange> Cancel(Source source, Id id);
  bool Held() const { return held_; }

 private:
  bool Owns(Source source, Id id) const;
  bool held_ = false;
  Source source_ = Source::kMouse;
  Id id_;
  Vec2 last_;
};

}  // namespace dd
