#pragma once

#include <vector>

#include "platform/engine/director.h"
#include "platform/engine/geometry.h"

namespace dd {

// How long the autopilot looks away while the screen is busy: a fifth of a second, about a
// player's reaction time.
constexpr long kGlanceFrames = 12;

// One thing the autopilot's finger does, then how long it lets the screen move on before it
// looks again.
struct Gesture {
  enum class Kind { kWait, kTap, kHold, kDrag };
  Kind kind = Kind::kWait;
  Vec2 from;
  Vec2 to;
  long frames = 1;  // wait: its length; hold: how long the finger stays down
  // A wait for the run to move on (a turn playing out): it goes on while every figure of the
  // run stays as it was, so nothing is looked at twice.
  bool untilRunChanges = false;

  static Gesture Wait(long frames);
  static Gesture WaitForRun(long frames);
  static Gesture Tap(Vec2 point);
  static Gesture Tap(const Rect& area);  // at the area's centre
  static Gesture Hold(Vec2 point, long frames);
  static Gesture Drag(Vec2 from, Vec2 to);
};

struct TouchStep {
  long frame;  // frames after the gesture began
  TouchPhase phase;
  Vec2 point;
};

// The touches of a gesture frame by frame, and the frames it takes in all (its settling time
// included), so the window and the headless loop play it the same way.
class GesturePlayer {
 public:
  void Start(const Gesture& gesture);
  bool Done() const { return frame_ >= length_; }
  // Sends this frame's touches to the director, then counts the frame.
  void Frame(Director& director);
  // Lifts a finger left down, as when the player takes over mid-gesture.
  void Cancel(Director& director);

 private:
  std::vector<TouchStep> steps_;
  std::size_t next_ = 0;
  long frame_ = 0;
  long length_ = 0;
  bool down_ = false;
  Vec2 last_;
};

}  // namespace dd
