#pragma once

namespace dd {

class ClearFlags;
class KeyValueStore;

// Boss chests drop equipment into the bag, so the hub warns before a run when no slot is free.
bool BagHasFreeSlot(KeyValueStore& store);

// What a start button of the list decides: the run's level and area, and whether the bag-full
// notice must be answered first.
struct RunStart {
  int dungeonLv = 1;
  int dungeonArea = 1;
  bool bagFullNotice = false;
};

RunStart ChooseRunStart(const ClearFlags& flags, int row, bool bagHasFreeSlot);

}  // namespace dd
