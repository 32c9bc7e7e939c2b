#include "platform/sdl/frame_pacer.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/director.h"

namespace dd {

bool FramePacer::CatchUp(double now) {
  if (!sleeping_) return false;
  sleeping_ = false;
  bool stepped = false;
  if (director_.IdleSeconds() >= Director::kNoDeadline) {
    // Nothing at all waits to happen: the skipped steps would change nothing.
    const double frames = std::floor((now - lastStep_ + kLate) / kFrameSeconds);
    if (frames > 0.0) lastStep_ += frames * kFrameSeconds;
    return false;
  }
  while (Due(now) && director_.IdleSeconds() > 0.0) {
    for (int i = 0; i < speed_ && director_.IdleSeconds() > 0.0; ++i) {
      director_.Step(static_cast<float>(kFrameSeconds));
    }
    lastStep_ += kFrameSeconds;
    stepped = true;
  }
  return stepped;
}

void FramePacer::Step(double now, const std::function<void()>& beforeEachStep) {
  const float step = FrameStep(now - lastStep_);
  for (int i = 0; i < speed_; ++i) {
    if (beforeEachStep) beforeEachStep();
    director_.Step(step);
  }
  lastStep_ = now;
}

double FramePacer::SecondsToWait(double now, bool mayRest) {
  // The game's seconds pass the speed's times faster than the caller's.
  const double idle = director_.IdleSeconds() / speed_;
  // A frame to draw, or anything due within a frame, keeps the ordinary beat.
  sleeping_ = mayRest && idle > kFrameSeconds && !director_.NeedsRedraw();
  const double next = lastStep_ + (sleeping_ ? idle : kFrameSeconds);
  return std::max(0.0, next - now);
}

}  // namespace dd
