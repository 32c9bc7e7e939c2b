#include "platform/engine/scheduler.h"

#include <algorithm>

#include "platform/engine/frame_clock.h"

namespace dd {

void TimerList::Schedule(const std::string& key, TimerCallback callback, float interval,
                         bool once) {
  for (auto& t : timers_) {
    if (t->key == key) {
      t->callback = std::move(callback);
      t->interval = interval;
      t->once = once;
      return;
    }
  }
  auto timer = std::make_shared<Timer>();
  timer->key = key;
  timer->callback = std::move(callback);
  timer->interval = interval;
  timer->once = once;
  timer->startFrame = CurrentEngineFrame();
  timers_.push_back(std::move(timer));
}

void TimerList::Unschedule(const std::string& key) {
  auto it = std::find_if(timers_.begin(), timers_.end(),
                         [&](const std::shared_ptr<Timer>& t) { return t->key == key; });
  if (it == timers_.end()) return;
  (*it)->dead = true;
  timers_.erase(it);
}

void TimerList::Clear() {
  for (auto& t : timers_) t->dead = true;
  timers_.clear();
}

bool TimerList::IsScheduled(const std::string& key) const {
  return std::any_of(timers_.begin(), timers_.end(),
                     [&](const std::shared_ptr<Timer>& t) { return t->key == key; });
}

void TimerList::Step(float dt) {
  if (timers_.empty()) return;
  const long frame = CurrentEngineFrame();
  // A call-back may schedule or unschedule timers of this very list.
  const auto snapshot = timers_;
  for (const auto& t : snapshot) {
    if (t->dead || t->startFrame >= frame) continue;
    t->elapsed += dt;
    if (t->elapsed < t->interval - kTimeEpsilon) continue;
    const float elapsed = static_cast<float>(t->elapsed);
    t->elapsed = 0.0;
    if (t->once) Unschedule(t->key);
    // Keep the call-back alive even if it unschedules itself while running.
    TimerCallback callback = t->callback;
    callback(elapsed);
  }
}

}  // namespace dd
