/*
 * Keeps the game speed within its limits, both when it is read from the store and when it is
 * stepped.
 */
#include "state/game_speed.h"

#include "platform/key_value_store.h"
#include "state/info.h"

namespace dd {

int ReadGameSpeed(KeyValueStore& store) {
  const int stored = store.GetInt(kGameSpeedKey);
  return stored >= kSlowestGameSpeed && stored <= kFastestGameSpeed ? stored : kSlowestGameSpeed;
}

void LoadGameSpeed(Info& info, KeyValueStore& store) {
  info.gameSpeed = ReadGameSpeed(store);
}

int NextGameSpeed(int speed) {
  // 3 wraps to 1, and so does a speed outside the range.
  return speed >= kSlowestGameSpeed && speed < kFastestGameSpeed ? speed + 1 : kSlowestGameSpeed;
}

}  // namespace dd
