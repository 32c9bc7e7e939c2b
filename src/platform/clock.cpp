#include "platform/clock.h"

#include <ctime>

namespace dd {

std::int64_t SystemClock::NowSeconds() const { return static_cast<std::int64_t>(std::time(nullptr)); }

std::int64_t VirtualClock::NowSeconds() const {
  // A small epsilon keeps 59.9999... frames of 1/60 s from reading as the previous second.
  return epoch_ + static_cast<std::int64_t>(elapsed_ + 1e-9);
}

}  // namespace dd
