#pragma once

#include <string>

#include "platform/random.h"

namespace dd {

// The run's generator: the platform's, or the C library's when none is installed.
Rng& WalkRng();

// A store key as an integer; 0 without a store, as for a key never written.
int StoreInt(const std::string& key);

// The sound effects the walk plays; the run unloads them when it ends.
extern const char* const kWalkSoundEffects[6];

}  // namespace dd
