#include "items/item_storage.h"

#include <array>

#include "platform/key_value_store.h"
#include "platform/log.h"
#include "state/stored_ranges.h"

namespace dd {

int StoreNewItem(KeyValueStore& store, EquipmentRecord& item) {
  std::array<bool, kBagRecordCount> flagged{};
  for (int k = 0; k < kBagRecordCount; ++k)
    flagged[k] = store.GetBool(BagFlagKey(k + kFirstBagPosition));
  std::array<int, kBagRecordCount> slots{};
  for (int k = 0; k < kBagRecordCount; ++k) {
    slots[k] = ReadInRange(store, BagRecordKey(k, ItemField::kSlot), ItemField::kSlot);
  }

  // A position whose flag is free while its record still holds an item (a save cut short) must
  // not take the new item: two items would then claim one position and the next save of the bag
  // would keep only one of them.
  int record = -1;
  for (int k = 0; k < kBagRecordCount && record < 0; ++k) {
    if (!flagged[k] && slots[k] == 0) record = k;
  }
  if (record < 0) {
    LogWarning("bag full: the new item is not stored");
    item.slot = 0;
    return 0;
  }

  // The flag and the record are one action: a flag alone would show a nameless empty item.
  const int position = record + kFirstBagPosition;
  StoreTransaction saving(store);
  store.SetBool(BagFlagKey(position), true);
  item.slot = position;
  WriteBagRecord(store, record, item);
  if (!saving.Commit()) item.slot = 0;
  store.Flush();
  return item.slot;
}

}  // namespace dd
