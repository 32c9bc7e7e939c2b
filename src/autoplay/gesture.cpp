/*
 * Turns a gesture into touches timed by frame. The factories fill in a description,
 * GesturePlayer::Start() lays it out as steps with frame numbers, and each Frame() call sends the
 * director those that have come due. Cancel() can stop a gesture midway without leaving a finger
 * down.
 */
#include "autoplay/gesture.h"

namespace dd {
namespace {

// Frames a screen gets after a release to run the button's motion and its call-back.
constexpr long kSettleFrames = 3;

}  // namespace

Gesture Gesture::Wait(long frames) {
  Gesture g;
  // A wait lasts at least one frame, even for a zero or negative count.
  g.frames = frames < 1 ? 1 : frames;
  return g;
}

Gesture Gesture::WaitForRun(long frames) {
  Gesture g = Wait(frames);
  g.untilRunChanges = true;
  return g;
}

Gesture Gesture::Tap(Vec2 point) {
  Gesture g;
  g.kind = Kind::kTap;
  g.from = g.to = point;
  return g;
}

Gesture Gesture::Tap(const Rect& area) {
  return Tap(Vec2{area.x + area.width * 0.5f, area.y + area.height * 0.5f});
}

Gesture Gesture::Hold(Vec2 point, long frames) {
  Gesture g;
  g.kind = Kind::kHold;
  g.from = g.to = point;
  g.frames = frames < 1 ? 1 : frames;
  return g;
}

Gesture Gesture::Drag(Vec2 from, Vec2 to) {
  Gesture g;
  g.kind = Kind::kDrag;
  g.from = from;
  g.to = to;
  return g;
}

void GesturePlayer::Start(const Gesture& gesture) {
  steps_.clear();
  next_ = 0;
  frame_ = 0;
  switch (gesture.kind) {
    case Gesture::Kind::kWait:
      // A wait has no steps, so Frame() only counts.
      length_ = gesture.frames;
      return;
    case Gesture::Kind::kTap:
      steps_ = {{0, TouchPhase::kBegan, gesture.from}, {1, TouchPhase::kEnded, gesture.to}};
      break;
    case Gesture::Kind::kHold:
      steps_ = {{0, TouchPhase::kBegan, gesture.from},
                {gesture.frames, TouchPhase::kEnded, gesture.to}};
      break;
    case Gesture::Kind::kDrag: {
      const Vec2 middle{(gesture.from.x + gesture.to.x) * 0.5f,
                        (gesture.from.y + gesture.to.y) * 0.5f};
      steps_ = {{0, TouchPhase::kBegan, gesture.from},
                {1, TouchPhase::kMoved, middle},
                {2, TouchPhase::kMoved, gesture.to},
                {3, TouchPhase::kEnded, gesture.to}};
      break;
    }
  }
  // A tap ends on frame 1 and so has length 4; a drag ends on frame 3 and has 6.
  length_ = steps_.back().frame + kSettleFrames;
}

void GesturePlayer::Frame(Director& director) {
  while (next_ < steps_.size() && steps_[next_].frame <= frame_) {
    const TouchStep& step = steps_[next_++];
    director.Touch(step.phase, step.point);
    // Kept together with last_ so that Cancel() knows whether a finger is down, and where.
    down_ = step.phase == TouchPhase::kBegan || step.phase == TouchPhase::kMoved;
    last_ = step.point;
  }
  ++frame_;
}

void GesturePlayer::Cancel(Director& director) {
  // After a release there is nothing to lift, so no touch is sent.
  if (down_) director.Touch(TouchPhase::kCancelled, last_);
  down_ = false;
  steps_.clear();
  next_ = 0;
  frame_ = length_ = 0;
}

}  // namespace dd
