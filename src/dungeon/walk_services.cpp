/*
 * Gives the walk its random generator and stored integers, looking up the platform's service on
 * each call and falling back when it is missing.
 */
#include "dungeon/walk_services.h"

#include "platform/key_value_store.h"
#include "platform/services.h"
#include "state/stored_ranges.h"

namespace dd {

Rng& WalkRng() {
  // Static because a reference to it is returned, so it has to outlive the call.
  static LibcRng fallback;
  Rng* rng = Platform().rng;
  return rng ? *rng : fallback;
}

int StoreInt(const std::string& key) {
  KeyValueStore* store = Platform().store;
  return store ? ReadInRange(*store, key) : 0;
}

const char* const kWalkSoundEffects[6] = {
    "se_player_hit.wav", "se_dice_roll.wav",      "es_flash.wav",
    "se_money.wav",      "se_player_attack1.wav", "es_dropping_water.wav",
};

}  // namespace dd
