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
    director_.Step(static_cast<float>(kFrameSeconds));
    lastStep_ += kFrameSeconds;
    stepped = true;
  }
  return stepped;
}

void FramePacer::Step(double now) {
  director_.Step(FrameStep(now - lastStep_));
  lastStep_ = now;
}

double FramePacer::SecondsToWait(double now, bool mayRest) {
  const double idle = director_.IdleSeconds();
  // A frame to draw, or anything due within a frame, keeps the ordinary beat.
  sleeping_ = mayRest && idle > kFrameSeconds && !director_.NeedsRedraw();
  const double next = lastStep_ + (sleeping_ ? idle : kFrameSeconds);
  return std::max(0.0, next - now);
}

}  // namespace dd
