#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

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
  bool Empty() const { return timers_.empty(); }

  void Step(float dt);

 private:
  struct Timer {
    std::string key;
    TimerCallback callback;
    double interval = 0.0;
    double elapsed = 0.0;
    long startFrame = 0;
    bool once = false;
    bool dead = false;
  };
  std::vector<std::shared_ptr<Timer>> timers_;
};

}  // namespace dd
