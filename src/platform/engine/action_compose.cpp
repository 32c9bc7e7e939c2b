/*
 * Builds larger actions out of smaller ones by mapping time. Sequence runs its parts back to back,
 * Spawn side by side, Repeat a set number of times and RepeatForever without end. The first three
 * work in Update from normalised time, while RepeatForever overrides Step and keeps its own phase.
 * A part is started before it is updated and stopped when it ends. Since a part's update may stop
 * the holder itself, the target is checked again before a finished part is stopped.
 */
#include "platform/engine/action_compose.h"

#include <algorithm>
#include <string>

#include "platform/engine/frame_clock.h"
#include "platform/engine/node.h"
#include "platform/log.h"

namespace dd {
namespace {

// Both skip null parts, which the holders drop.
float TotalDuration(const ActionList& actions) {
  double total = 0.0;
  for (const auto& a : actions) {
    if (a) total += a->Duration();
  }
  return static_cast<float>(total);
}

float LongestDuration(const ActionList& actions) {
  float longest = 0.0f;
  for (const auto& a : actions) {
    if (a) longest = std::max(longest, a->Duration());
  }
  return longest;
}

ActionList WithoutNulls(ActionList actions) {
  actions.erase(std::remove(actions.begin(), actions.end(), nullptr), actions.end());
  return actions;
}

// An endless action has no end for the parts after it to wait for; it runs only on its own.
void WarnIfEndless(const Action* action, const char* holder) {
  // A null action casts to null and gives no warning, so Repeat may pass a missing inner action.
  if (dynamic_cast<const RepeatForever*>(action)) {
    LogWarning(std::string("RepeatForever inside ") + holder + " does nothing; run it by itself");
  }
}

void WarnIfEndless(const ActionList& actions, const char* holder) {
  for (const auto& a : actions) WarnIfEndless(a.get(), holder);
}

ActionList CloneAll(const ActionList& actions) {
  ActionList out;
  out.reserve(actions.size());
  // No null check is needed, because the lists cloned here have already been through WithoutNulls.
  for (const auto& a : actions) out.push_back(a->Clone());
  return out;
}

}  // namespace

// The base is built first, so the durations are summed before the list is moved from.
Sequence::Sequence(ActionList actions)
    : Action(TotalDuration(actions)), actions_(WithoutNulls(std::move(actions))) {
  WarnIfEndless(actions_, "Sequence");
}

std::shared_ptr<Sequence> Sequence::Create(std::initializer_list<ActionPtr> actions) {
  return Create(ActionList(actions));
}

std::shared_ptr<Sequence> Sequence::Create(ActionList actions) {
  return MakePooled<Sequence>(std::move(actions));
}

std::shared_ptr<Sequence> Sequence::Create(const std::vector<ActionPtr>& actions) {
  return Create(ActionList(actions.begin(), actions.end()));
}

ActionPtr Sequence::Clone() const {
  return Create(CloneAll(actions_));
}

void Sequence::Start(Node* target) {
  Action::Start(target);
  next_ = 0;
  nextStart_ = 0.0;
  partStarted_ = false;
}

void Sequence::Stop() {
  // Only a part that is under way needs stopping; after the last part next_ equals the size and is
  // no valid index.
  if (partStarted_ && next_ < actions_.size()) actions_[next_]->Stop();
  partStarted_ = false;
  Action::Stop();
}

// With parts of 1 s and 2 s, t = 0.5 means now = 1.5: the first part is finished and stopped, then
// the second starts and gets (1.5 - 1) / 2 = 0.25. The loop lets one long frame pass several parts
// without skipping their start or end.
void Sequence::Update(float t) {
  const double now = static_cast<double>(t) * Duration();
  while (next_ < actions_.size()) {
    // Keep the part alive while it runs: its call-back may stop this sequence.
    ActionPtr part = actions_[next_];
    if (!partStarted_) {
      part->Start(Target());
      partStarted_ = true;
    }
    const double start = nextStart_;
    const double end = start + part->Duration();
    if (t < 1.0f && now < end - kTimeEpsilon) {
      // The part before may have ended up to one epsilon early, which puts now slightly before
      // start; the maximum holds progress at 0.
      part->Update(static_cast<float>(std::max(0.0, now - start) / part->Duration()));
      return;
    }
    part->Update(1.0f);
    if (!Target()) return;  // stopped from inside the part
    part->Stop();
    partStarted_ = false;
    ++next_;
    // The next part counts from the planned end, not from now, so leftover time flows into it.
    nextStart_ = end;
  }
}

Spawn::Spawn(ActionList actions)
    : Action(LongestDuration(actions)),
      actions_(WithoutNulls(std::move(actions))),
      finished_(actions_.size(), false) {
  WarnIfEndless(actions_, "Spawn");
}

std::shared_ptr<Spawn> Spawn::Create(std::initializer_list<ActionPtr> actions) {
  return Create(ActionList(actions));
}

std::shared_ptr<Spawn> Spawn::Create(ActionList actions) {
  return MakePooled<Spawn>(std::move(actions));
}

std::shared_ptr<Spawn> Spawn::Create(const std::vector<ActionPtr>& actions) {
  return Create(ActionList(actions.begin(), actions.end()));
}

ActionPtr Spawn::Clone() const {
  return Create(CloneAll(actions_));
}

void Spawn::Start(Node* target) {
  Action::Start(target);
  finished_.assign(actions_.size(), false);
  for (const auto& a : actions_) a->Start(target);
}

void Spawn::Stop() {
  for (std::size_t i = 0; i < actions_.size(); ++i) {
    // Update has already stopped the finished parts, so only those still running are stopped here.
    if (!finished_[i]) actions_[i]->Stop();
  }
  Action::Stop();
}

void Spawn::Update(float t) {
  const double now = static_cast<double>(t) * Duration();
  for (std::size_t i = 0; i < actions_.size(); ++i) {
    if (finished_[i]) continue;
    ActionPtr part = actions_[i];
    const double d = part->Duration();
    // With parts of 1 s and 3 s, t = 0.5 means now = 1.5: the first ends at 1 while the second
    // gets 0.5. At t = 1 the parts still running end, whatever the rounding.
    const bool ends = t >= 1.0f || now >= d - kTimeEpsilon;
    part->Update(ends ? 1.0f : static_cast<float>(now / d));
    if (!Target()) return;
    if (ends) {
      finished_[i] = true;
      part->Stop();
    }
  }
}

// A negative count becomes 0, which gives zero duration and no rounds.
Repeat::Repeat(ActionPtr inner, int times)
    : Action(inner ? inner->Duration() * static_cast<float>(std::max(times, 0)) : 0.0f),
      inner_(std::move(inner)),
      times_(std::max(times, 0)) {
  WarnIfEndless(inner_.get(), "Repeat");
}

std::shared_ptr<Repeat> Repeat::Create(ActionPtr inner, int times) {
  return MakePooled<Repeat>(std::move(inner), times);
}

void Repeat::Start(Node* target) {
  Action::Start(target);
  done_ = 0;
  innerStarted_ = false;
}

void Repeat::Stop() {
  if (innerStarted_) inner_->Stop();
  innerStarted_ = false;
  Action::Stop();
}

void Repeat::Update(float t) {
  if (!inner_) return;
  const double d = inner_->Duration();
  const double now = static_cast<double>(t) * Duration();
  while (done_ < times_) {
    if (!innerStarted_) {
      inner_->Start(Target());
      innerStarted_ = true;
    }
    const double roundStart = d * done_;
    // With an inner action of 2 s run three times, t = 0.5 means now = 3: round 0 ends at 2 and
    // round 1 gets (3 - 2) / 2 = 0.5. Reaching t = 1 forces only the last round to end; earlier
    // ones end by time.
    const bool ends = (t >= 1.0f && done_ == times_ - 1) || now >= roundStart + d - kTimeEpsilon;
    if (!ends) {
      inner_->Update(static_cast<float>(std::max(0.0, now - roundStart) / d));
      return;
    }
    inner_->Update(1.0f);
    if (!Target()) return;
    inner_->Stop();
    innerStarted_ = false;
    ++done_;
  }
}

// The base duration is 0 because there is no end to measure; Step reads the inner action's length
// instead.
RepeatForever::RepeatForever(ActionPtr inner) : Action(0.0f), inner_(std::move(inner)) {}

std::shared_ptr<RepeatForever> RepeatForever::Create(ActionPtr inner) {
  return MakePooled<RepeatForever>(std::move(inner));
}

void RepeatForever::Start(Node* target) {
  Action::Start(target);
  phase_ = 0.0;
  if (inner_) inner_->Start(target);
}

void RepeatForever::Stop() {
  // An inner action without a target is not running, so it is not stopped a second time.
  if (inner_ && inner_->Target()) inner_->Stop();
  Action::Stop();
}

void RepeatForever::Step(float dt) {
  if (!inner_ || !Target()) return;
  const double d = inner_->Duration();
  phase_ += dt;
  // A round shorter than the epsilon could spin without end; it runs once a frame instead.
  if (d <= kTimeEpsilon) {
    inner_->Update(1.0f);
    if (!Target()) return;
    inner_->Stop();
    inner_->Start(Target());
    phase_ = 0.0;
    return;
  }
  // With rounds of 0.5 s and a phase of 1.2, two rounds end here and 0.2 is left, so the last
  // update gets 0.4.
  while (phase_ >= d - kTimeEpsilon) {
    inner_->Update(1.0f);
    if (!Target()) return;
    inner_->Stop();
    // A round may end one epsilon early, which would leave the phase just below 0.
    phase_ = std::max(0.0, phase_ - d);
    inner_->Start(Target());
  }
  inner_->Update(static_cast<float>(phase_ / d));
}

}  // namespace dd
