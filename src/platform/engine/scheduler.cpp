/*
 * Runs keyed timers. Schedule adds a timer or updates the live one with the same key, and Step
 * advances those started before the current frame and calls the ones that are due. Lookups skip
 * dead timers, so a key can be scheduled again while its old timer still sits in the list. Dead
 * timers left by a step are swept once its loop ends.
 */
#include "platform/engine/scheduler.h"

#include <algorithm>

#include "platform/engine/block_pool.h"
#include "platform/engine/frame_clock.h"

namespace dd {

TimerList::Timers::iterator TimerList::FindLive(const std::string& key) {
  return std::find_if(timers_.begin(), timers_.end(),
                      [&](const TimerPtr& t) { return !t->dead && t->key == key; });
}

// Erasing during Step would shift later timers down a place and make the loop skip one.
void TimerList::Remove(Timers::iterator at) {
  (*at)->dead = true;
  if (stepping_) {
    anyDead_ = true;
  } else {
    timers_.erase(at);
  }
}

void TimerList::Schedule(const std::string& key, TimerCallback callback, float interval,
                         bool once) {
  auto shared = MakePooled<TimerCallback>(std::move(callback));
  auto found = FindLive(key);
  if (found != timers_.end()) {
    // Elapsed time stays: a timer 3 seconds into an interval of 5, rescheduled with 2, fires on
    // its next step.
    Timer& t = **found;
    t.callback = std::move(shared);
    t.interval = interval;
    t.once = once;
    return;
  }
  auto timer = MakePooled<Timer>();
  timer->key = key;
  timer->callback = std::move(shared);
  timer->interval = interval;
  timer->once = once;
  timer->startFrame = CurrentEngineFrame();
  timers_.push_back(std::move(timer));
}

void TimerList::Unschedule(const std::string& key) {
  auto found = FindLive(key);
  if (found != timers_.end()) Remove(found);
}

void TimerList::Clear() {
  for (auto& t : timers_) t->dead = true;
  timers_.clear();
}

bool TimerList::IsScheduled(const std::string& key) const {
  return std::any_of(timers_.begin(), timers_.end(),
                     [&](const TimerPtr& t) { return !t->dead && t->key == key; });
}

bool TimerList::Empty() const {
  return std::all_of(timers_.begin(), timers_.end(), [](const TimerPtr& t) { return t->dead; });
}

double TimerList::SecondsToNextFire() const {
  double soonest = 1e30;
  for (const TimerPtr& t : timers_) {
    if (!t->dead) soonest = std::min(soonest, std::max(0.0, t->interval - t->elapsed));
  }
  return soonest;
}

void TimerList::Step(float dt) {
  if (timers_.empty()) return;
  const long frame = CurrentEngineFrame();
  // Stepped in place, by index: a call-back may schedule timers (added at the end, and not
  // stepped before the next frame), unschedule them or clear the list.
  stepping_ = true;
  for (std::size_t i = 0; i < timers_.size(); ++i) {
    Timer& t = *timers_[i];
    // A timer made during this frame waits for the next one, even if it was added before Step ran.
    if (t.dead || t.startFrame >= frame) continue;
    t.elapsed += dt;
    if (t.elapsed < t.interval - kTimeEpsilon) continue;
    const float elapsed = static_cast<float>(t.elapsed);
    // The overshoot is dropped: with an interval of 0.5 and steps of 0.3, the call gets 0.6 and
    // counting restarts at 0.
    t.elapsed = 0.0;
    // Held for the call: it may unschedule its own timer, clear the list or schedule its key
    // again with another call-back.
    const TimerPtr timer = timers_[i];
    const std::shared_ptr<const TimerCallback> callback = t.callback;
    // Removed before the call, so a one-shot that schedules its own key gets a new timer rather
    // than updating this finished one.
    if (t.once) Remove(timers_.begin() + static_cast<std::ptrdiff_t>(i));
    (*callback)(elapsed);
  }
  stepping_ = false;
  if (anyDead_) {
    anyDead_ = false;
    timers_.erase(
        std::remove_if(timers_.begin(), timers_.end(), [](const TimerPtr& t) { return t->dead; }),
        timers_.end());
  }
}

}  // namespace dd
