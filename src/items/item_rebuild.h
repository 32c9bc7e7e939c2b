#pragma once

#include <vector>

#include "state/equipment_record.h"

namespace dd {

class KeyValueStore;

// Bag record k (0..14) as saved; any other k, or an empty record, gives an empty record
// (slot 0).
EquipmentRecord RebuildBagItem(KeyValueStore& store, int k);
// Worn slot j (100 helmet .. 103 cape) of a character 0..4 as saved; any other j or character,
// or an empty record, gives an empty record.
EquipmentRecord RebuildWornItem(KeyValueStore& store, int j, int character);

// Clears the flag of every bag position whose record is empty (and that record's slot key),
// flushing after each repair, so a half-finished save does not keep a position blocked.
void RepairBagFlags(KeyValueStore& store);

// What the inventory loads when it opens, after repairing the flags: nineteen bag entries
// (positions beyond the fifteen records come out empty), less any that claim a worn slot, then
// the four worn slots of the character. Empty entries (slot 0) stay in the list, in place.
std::vector<EquipmentRecord> LoadInventoryItems(KeyValueStore& store, int character);

// The inventory asks for bag records 0..18; those past the fifteen always come out empty.
constexpr int kLoadedBagEntries = 19;

}  // namespace dd
