#pragma once

#include <functional>

#include "platform/sdl/window_loop.h"

namespace dd {

class Director;

// When the window steps the game and how long it may sleep in between. While anything moves,
// each shown frame takes the game speed's number of steps, each as long as the time measured
// since the last frame, as one step always was. While nothing but timers waits, the window
// sleeps until the soonest timer is due (or an event comes) and then catches up in frame-long
// steps, so timers keep their rate as if every frame had run. Times are seconds on the caller's
// clock; the game's own time runs the speed's times faster.
class FramePacer {
 public:
  FramePacer(Director& director, double now) : director_(director), lastStep_(now) {}

  // Steps per shown frame, 1 or more.
  void SetSpeed(int steps) { speed_ = steps > 1 ? steps : 1; }
  int Speed() const { return speed_; }

  // After a sleep through idle time: the steps it skipped, stopping early should the game
  // wake up meanwhile. True when it stepped.
  bool CatchUp(double now);
  // Whether this frame's steps are due, and the steps themselves; `beforeEachStep` runs before
  // every one of them (the autopilot's touches), as it would at the slowest speed.
  bool Due(double now) const { return now - lastStep_ >= kFrameSeconds - kLate; }
  void Step(double now, const std::function<void()>& beforeEachStep = nullptr);
  // How long to wait for events before the next call; plans an idle sleep when the game, and
  // the caller (`mayRest`), let it.
  double SecondsToWait(double now, bool mayRest);
  // Time spent away (in the background) is not a frame step.
  void Restart(double now) {
    lastStep_ = now;
    sleeping_ = false;
  }

 private:
  // A wait that ends this close to its step counts as on time (clocks tick in whole units).
  static constexpr double kLate = 1e-6;

  Director& director_;
  double lastStep_;
  int speed_ = 1;
  bool sleeping_ = false;
};

}  // namespace dd
