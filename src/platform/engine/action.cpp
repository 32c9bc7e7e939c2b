/*
 * Keeps the clock of a running action, turns elapsed seconds into the 0 to 1 progress that Update
 * takes, and counts actions made and started.
 */
#include "platform/engine/action.h"

#include <algorithm>

#include "platform/engine/frame_clock.h"

namespace dd {
namespace {

long g_actionsMade = 0;
long g_actionsStarted = 0;

}  // namespace

long ActionsMadeSoFar() {
  return g_actionsMade;
}

long ActionsStartedSoFar() {
  return g_actionsStarted;
}

void CountActionStarted() {
  ++g_actionsStarted;
}

Action::Action(float duration) : duration_(duration < 0.0f ? 0.0f : duration) {
  ++g_actionsMade;
}

void Action::Start(Node* target) {
  target_ = target;
  elapsed_ = 0.0;
  startFrame_ = CurrentEngineFrame();
}

void Action::Stop() {
  target_ = nullptr;
}

void Action::Step(float dt) {
  elapsed_ += dt;
  // A zero duration goes straight to 1 and never reaches the division; the epsilon lets a run that
  // rounding left just short still finish.
  if (duration_ <= 0.0f || elapsed_ >= duration_ - kTimeEpsilon) {
    Update(1.0f);
  } else {
    Update(static_cast<float>(elapsed_ / duration_));
  }
}

bool Action::IsDone() const {
  return elapsed_ >= duration_ - kTimeEpsilon;
}

double Action::Overshoot() const {
  return std::max(0.0, elapsed_ - duration_);
}

}  // namespace dd
