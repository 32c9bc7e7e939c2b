#pragma once

namespace dd {

// The engine's frame counter, shared by every director in the process. Actions and timers
// started during frame N make their first step in frame N + 1, so a chain of call-backs keeps
// the same timing wherever in a frame it was started (a timer, an action, a touch).
long CurrentEngineFrame();
void AdvanceEngineFrame();

// Float sums of 1/60 s steps fall a hair short of round durations; anything this close to its
// end counts as having reached it.
constexpr double kTimeEpsilon = 1e-4;

// The longest step a frame may take: after a stall (a dragged window, a slow disk) the game
// moves on by this much instead of jumping.
constexpr double kMaxFrameSeconds = 0.1;
constexpr double kFrameSeconds = 1.0 / 60.0;

inline float FrameStep(double measuredSeconds) {
  if (!(measuredSeconds > 0.0)) return 0.0f;
  return static_cast<float>(measuredSeconds < kMaxFrameSeconds ? measuredSeconds
                                                               : kMaxFrameSeconds);
}

}  // namespace dd
