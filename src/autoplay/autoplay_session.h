#pragma once

#include <functional>

#include "autoplay/autopilot.h"
#include "autoplay/gesture.h"
#include "autoplay/run_log.h"
#include "autoplay/run_view.h"

namespace dd {

class Director;
class Scene;

// The autopilot at the controls of a director: once a frame it plays the touches of its current
// gesture and, when that is done, looks at the screen and picks the next one. The window and the
// headless loop both call Frame() before each step of the director.
class AutoplaySession {
 public:
  struct Hooks {
    // What the screens show of the party (gold, counters, levels).
    std::function<PartyFacts()> facts;
    // Every screen the autopilot looks at, and every run it finishes (for watchers and tests).
    std::function<void(const ScreenView&)> looked;
    std::function<void(const RunRecord&)> runEnded;
  };

  AutoplaySession(Director& director, Strategy strategy, Hooks hooks);

  // `now` is the virtual or real time in seconds.
  void Frame(double now);
  // The player takes over: a finger the autopilot holds down is lifted.
  void HandBack();

  const RunLog& Log() const { return log_; }
  const Autopilot& Pilot() const { return pilot_; }
  // Seconds of game time since a run last ended (or the session began).
  double SecondsSinceProgress(double now) const;

 private:
  void Look(double now);
  // True while a wait for the run has seen none of its figures move.
  bool RunUnchanged() const;

  Director& director_;
  Autopilot pilot_;
  Hooks hooks_;
  GesturePlayer player_;
  RunLog log_;
  double startedAt_ = -1;
  // What the last look saw, for a wait that lasts until the run moves on.
  bool waitingForRun_ = false;
  long framesWaitedForRun_ = 0;
  const Scene* lookedScene_ = nullptr;
  std::optional<RunView> lookedRun_;
};

}  // namespace dd
