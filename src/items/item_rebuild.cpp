/*
 * Reads saved equipment back into records and mends bag flags that disagree with them.
 * LoadInventoryItems repairs the flags first, then gathers bag entries and after them the worn
 * slots. The two rebuild functions check their index before they touch the store, so a bad one
 * yields an empty record.
 */
#include "items/item_rebuild.h"

#include "platform/key_value_store.h"
#include "state/stored_ranges.h"

namespace dd {
namespace {

bool IsWornSlot(int slot) {
  return slot >= kWornSlotBase && slot < kWornSlotBase + kWornSlotCount;
}

}  // namespace

EquipmentRecord RebuildBagItem(KeyValueStore& store, int k) {
  if (k < 0 || k >= kBagRecordCount) return {};
  return ReadBagRecord(store, k);
}

EquipmentRecord RebuildWornItem(KeyValueStore& store, int j, int character) {
  if (!IsWornSlot(j) || character < 0 || character > 4) return {};
  return ReadWornRecord(store, j - kWornSlotBase, character);
}

void RepairBagFlags(KeyValueStore& store) {
  for (int p = kFirstBagPosition; p <= kLastBagPosition; ++p) {
    const int k = p - kFirstBagPosition;
    // Only a set flag over an empty record is mended. A clear flag over a filled record stays as
    // it is, and StoreNewItem passes over that position.
    if (!store.GetBool(BagFlagKey(p))) continue;
    const std::string slotKey = BagRecordKey(k, ItemField::kSlot);
    if (ReadInRange(store, slotKey, ItemField::kSlot) != 0) continue;
    store.SetInt(BagRecordKey(k, ItemField::kSlot), 0);
    store.SetBool(BagFlagKey(p), false);
    store.Flush();
  }
}

std::vector<EquipmentRecord> LoadInventoryItems(KeyValueStore& store, int character) {
  RepairBagFlags(store);
  std::vector<EquipmentRecord> items;
  for (int k = 0; k < kLoadedBagEntries; ++k) {
    EquipmentRecord item = RebuildBagItem(store, k);
    // A bag record never stands for a worn item.
    if (!IsWornSlot(item.slot)) items.push_back(std::move(item));
  }
  for (int j = kWornSlotBase; j < kWornSlotBase + kWornSlotCount; ++j) {
    items.push_back(RebuildWornItem(store, j, character));
  }
  return items;
}

}  // namespace dd
