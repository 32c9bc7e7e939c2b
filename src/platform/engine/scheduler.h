#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/block_pool.h"

namespace dd {

using TimerCallback = std::function<void(float elapsed)>;

// The timers of one node. A repeating timer fires at most once a frame, on the first frame at
// or after its interval has passed since it last fired; it is handed the time since then.
class TimerList {
 public:
  // Scheduling a key again replaces its call-back and interval and keeps its progress.
  void Schedule(const std::string& key, TimerCallback callback, float interval, bool once);
  void Unschedule(const std::string& key);
  void Clear();
  bool IsScheduled(const std::string& key) const;
  bool Empty() const;

  void Step(float dt);
  // Seconds of steps before the soonest timer fires; very large when there is none.
  double SecondsToNextFire() const;

 private:
  struct Timer {
    std::string key;
    // Shared so a call-back that schedules its own key again runs to its end unharmed.
    std::shared_ptr<const TimerCallback> callback;
    double interval = 0.0;
    double elapsed = 0.0;
    long startFrame = 0;
    bool once = false;
    bool dead = false;
  };
  using TimerPtr = std::shared_ptr<Timer>;
  using Timers = PooledVector<TimerPtr>;
  Timers::iterator FindLive(const std::string& key);
  void Remove(Timers::iterator at);

  Timers timers_;
  // While the timers step, an unscheduled timer is only marked dead, so the loop's place holds.
  bool stepping_ = false;
  bool anyDead_ = false;
};

}  // namespace dd
