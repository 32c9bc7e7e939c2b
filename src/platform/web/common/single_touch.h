#pragma once

#include <optional>

#include "platform/engine/director.h"
#include "platform/engine/geometry.h"

namespace dd::web {

struct TouchChange {
  TouchPhase phase = TouchPhase::kBegan;
  Vec2 point;  // design points
};

// A position in the canvas's CSS pixels (origin top left) in design points (origin bottom
// left), held to the design area so a drag that leaves the canvas still ends on the screen.
Vec2 CssToDesign(double x, double y, double cssWidth, double cssHeight);

// The page's fingers and mouse as the game's one touch: while a finger or the left button is
// down, every other finger and the mouse are ignored, and a browser's mouse copy of a touch
// never doubles it.
class SingleTouch {
 public:
  enum class Source { kMouse, kFinger };
  std::optional<TouchChange> Down(Source source, long id, Vec2 point);
  std::optional<TouchChange> Move(Source source, long id, Vec2 point);
  std::optional<TouchChange> Up(Source source, long id, Vec2 point);
  // A touch the browser took away (a system gesture) or the page going to the background.
  std::optional<TouchChange> Cancel();
  std::optional<TouchChange> Cancel(Source source, long id);
  bool Held() const { return held_; }

 private:
  bool Owns(Source source, long id) const { return held_ && source == source_ && id == id_; }
  bool held_ = false;
  Source source_ = Source::kMouse;
  long id_ = 0;
  Vec2 last_;
};

}  // namespace dd::web
