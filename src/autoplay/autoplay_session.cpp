/*
 * Drives the pilot frame by frame. Frame() lets the player finish a gesture, then Look() reads the
 * screen, reports to the hooks and starts the next one, whose first touch goes out in the same
 * frame. After a wait for the run, RunUnchanged() decides whether to extend the wait instead of
 * looking again.
 */
#include "autoplay/autoplay_session.h"

#include "platform/engine/director.h"
#include "platform/engine/scene.h"

namespace dd {
namespace {

// However still a run stands, it is looked at again after this long.
constexpr long kLongestRunWait = 300;

}  // namespace

AutoplaySession::AutoplaySession(Director& director, Strategy strategy, Hooks hooks)
    : director_(director), pilot_(std::move(strategy)), hooks_(std::move(hooks)) {}

void AutoplaySession::Frame(double now) {
  if (startedAt_ < 0) startedAt_ = now;
  if (player_.Done()) {
    if (RunUnchanged()) {
      framesWaitedForRun_ += kGlanceFrames;
      player_.Start(Gesture::Wait(kGlanceFrames));
    } else {
      Look(now);
    }
  }
  player_.Frame(director_);
}

void AutoplaySession::Look(double now) {
  const ScreenView view = ReadScreen(director_);
  if (hooks_.looked) hooks_.looked(view);
  if (log_.Watch(view, now) && hooks_.runEnded) hooks_.runEnded(log_.Runs().back());
  const Gesture next = pilot_.Next(view, hooks_.facts ? hooks_.facts() : PartyFacts());
  waitingForRun_ = next.untilRunChanges && view.run && !view.transition;
  framesWaitedForRun_ = 0;
  lookedScene_ = director_.RunningScene();
  lookedRun_ = view.run;
  player_.Start(next);
}

bool AutoplaySession::RunUnchanged() const {
  // Waits add up in steps of kGlanceFrames; from 300 on, a full look is forced.
  if (!waitingForRun_ || framesWaitedForRun_ >= kLongestRunWait) return false;
  Scene* scene = director_.RunningScene();
  // Figures from another scene say nothing about this one; lookedScene_ is only compared, never
  // dereferenced.
  if (!scene || scene != lookedScene_ || director_.InTransition()) return false;
  return ReadRun(*scene) == lookedRun_;
}

void AutoplaySession::HandBack() {
  player_.Cancel(director_);
}

double AutoplaySession::SecondsSinceProgress(double now) const {
  const double since = log_.Runs().empty() ? startedAt_ : log_.LastRunEnd();
  // Before the first frame startedAt_ is still -1, which gives 0.
  return since < 0 ? 0 : now - since;
}

}  // namespace dd
