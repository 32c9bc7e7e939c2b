#pragma once

#include <cstdint>

namespace dd {

// Wall-clock seconds as time() gives them: the real time in a window, --epoch plus the virtual
// time elapsed in headless mode. Only seeding reads it; frame steps come from the frame loop.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual std::int64_t NowSeconds() const = 0;
};

class SystemClock final : public Clock {
 public:
  std::int64_t NowSeconds() const override;
};

// Starts at an epoch and moves only when told to.
class VirtualClock final : public Clock {
 public:
  explicit VirtualClock(std::int64_t epoch) : epoch_(epoch) {}
  std::int64_t NowSeconds() const override;
  void Advance(double seconds) { elapsed_ += seconds; }
  double Elapsed() const { return elapsed_; }

 private:
  std::int64_t epoch_;
  double elapsed_ = 0.0;
};

}  // namespace dd
