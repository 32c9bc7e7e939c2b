#pragma once

#include <functional>
#include <utility>

#include "platform/engine/action_instant.h"
#include "platform/engine/action_interval.h"

namespace dd {

// Short names for the steps the battle chains into its timed sequences.
inline ActionPtr Call(std::function<void()> f) {
  return CallFunc::Create(std::move(f));
}
inline ActionPtr Wait(float seconds) {
  return DelayTime::Create(seconds);
}

}  // namespace dd
