// The title as a headless script steps it, past its first second: the clock, then the
// director's timers, actions and updates; nothing is drawn.
#pragma once

#include "headless_game.h"

namespace dd::bench {

struct IdleTitle : HeadlessGame {
  IdleTitle() : HeadlessGame(1700000000) {
    runner.AdvanceFrames(60);  // past the first second's set-up
  }

  void Frame() {
    runner.AdvanceFrames(1);
    // The recorders grow with every sound; a driver empties them with `events`.
    if (calls.Calls().size() > 1000) calls.Take();
  }
};

}  // namespace dd::bench
