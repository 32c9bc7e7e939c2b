#include "hub/run_start.h"

#include <cstdio>

#include "hub/dungeon_progress.h"
#include "platform/key_value_store.h"

namespace dd {

std::string BagSlotKey(int slot) {
  char key[16];
  std::snprintf(key, sizeof key, "slot%02d", slot);
  return key;
}

bool BagHasFreeSlot(KeyValueStore& store) {
  for (int slot = kFirstBagSlot; slot <= kLastBagSlot; ++slot) {
    if (!store.GetBool(BagSlotKey(slot))) return true;
  }
  return false;
}

RunStart ChooseRunStart(const ClearFlags& flags, int row, bool bagHasFreeSlot) {
  RunStart start;
  start.dungeonLv = row + 1;
  start.dungeonArea = flags.StartArea(start.dungeonLv);
  start.bagFullNotice = !bagHasFreeSlot;
  return start;
}

}  // namespace dd
