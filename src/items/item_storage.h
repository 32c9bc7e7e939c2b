#pragma once

#include "state/equipment_record.h"

namespace dd {

class KeyValueStore;

// Puts a new item into the bag at the first position that is free both by its flag and by its
// record (in a save whose flags and records agree, simply the first free flag and the first
// empty record): its flag goes true, its record takes the whole item with the position as slot,
// all in one transaction, and the store is flushed. Returns the position (also left in
// item.slot), or 0 with nothing written when there is no such position or the writes could not
// be saved; the item then stays unsaved with slot 0. Inside a larger action it joins that
// action's transaction.
int StoreNewItem(KeyValueStore& store, EquipmentRecord& item);

}  // namespace dd
