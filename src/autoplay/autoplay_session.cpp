/*
 * Drives the autopilot frame by frame: a new screen is read only once the current gesture has
 * finished, then goes to the observers and the run log before the pilot chooses from it. Missing
 * hooks fall back to no run state and default facts.
 */
#include "autoplay/autoplay_session.h"

#include "platform/engine/director.h"

namespace dd {

AutoplaySession::AutoplaySession(Director& director, Strategy strategy, Hooks hooks)
    : director_(director), pilot_(std::move(strategy)), hooks_(std::move(hooks)) {}

void AutoplaySession::Frame(double now) {
  if (startedAt_ < 0) startedAt_ = now;
  if (player_.Done()) {
    const ScreenView view =
        ReadScreen(director_, hooks_.runState ? hooks_.runState() : std::nullopt);
    if (hooks_.looked) hooks_.looked(view);
    if (log_.Watch(view, now) && hooks_.runEnded) hooks_.runEnded(log_.Runs().back());
    player_.Start(pilot_.Next(view, hooks_.facts ? hooks_.facts() : PartyFacts()));
  }
  // Runs in the same call as Start(), so a new gesture loses no frame.
  player_.Frame(director_);
}

void AutoplaySession::HandBack() {
  player_.Cancel(director_);
}

double AutoplaySession::SecondsSinceProgress(double now) const {
  const double since = log_.Runs().empty() ? startedAt_ : log_.LastRunEnd();
  // Zero until the first Frame() sets the start.
  return since < 0 ? 0 : now - since;
}

}  // namespace dd
