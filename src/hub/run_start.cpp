/*
 * Works out what a press on a start button leads to, from the clear flags and the bag's stored
 * flags.
 */
#include "hub/run_start.h"

#include "hub/dungeon_progress.h"
#include "platform/key_value_store.h"
#include "state/equipment_keys.h"

namespace dd {

bool BagHasFreeSlot(KeyValueStore& store) {
  for (int position = kFirstBagPosition; position <= kLastBagPosition; ++position) {
    if (!store.GetBool(BagFlagKey(position))) return true;
  }
  return false;
}

RunStart ChooseRunStart(const ClearFlags& flags, int row, bool bagHasFreeSlot) {
  RunStart start;
  // Rows count from 0 and levels from 1; StartArea takes the level, so it is set first.
  start.dungeonLv = row + 1;
  start.dungeonArea = flags.StartArea(start.dungeonLv);
  start.bagFullNotice = !bagHasFreeSlot;
  return start;
}

}  // namespace dd
