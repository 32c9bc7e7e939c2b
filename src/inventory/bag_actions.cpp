/*
 * Applies the inventory's rules to the item records and writes the result to the store. An action
 * turns the button's tag into a slot, finds the item there, changes records in place and commits
 * everything as one transaction. The slot number alone says where an item is: 0 for an empty
 * entry, 4 to 18 for the bag, 100 to 103 for worn. The store also keeps a flag for each bag
 * position, which the actions must change along with the slots.
 */
#include "inventory/bag_actions.h"

#include "inventory/item_values.h"
#include "items/item_words.h"
#include "platform/key_value_store.h"
#include "state/data_keys.h"
#include "state/equipment_record.h"
#include "state/saturating.h"

namespace dd {
namespace {

bool IsBagPosition(int slot) {
  return slot >= kFirstBagPosition && slot <= kLastBagPosition;
}

bool IsWornSlot(int slot) {
  return slot >= kWornSlotBase && slot < kWornSlotBase + kWornSlotCount;
}

bool IsKind(int type) {
  // This relies on kHelmet being the lowest kind and kCape the highest. The kind is also the
  // offset from kWornSlotBase to the slot where the item is worn.
  return type >= kHelmet && type <= kCape;
}

// A position is free when its flag says so and no item of the list lies there: a save whose flag
// went false under an item must not have that item overwritten.
int FreeBagPosition(KeyValueStore& store, const ItemRecords& items) {
  for (int p = kFirstBagPosition; p <= kLastBagPosition; ++p) {
    if (!store.GetBool(BagFlagKey(p)) && !FindItem(items, p)) return p;
  }
  // Bag positions start at 4, so 0 can stand for a full bag.
  return 0;
}

// The amounts must match IntensificationBonus, which works out from the steps done what was added
// here. The intensification field counts the steps left, so it goes down. Callers check that a
// step is left.
void Raise(EquipmentRecord& item) {
  switch (item.type) {
    case kHelmet:
    case kArmour:
      item.def += 2;
      break;
    case kShoes:
      item.oriHp += 20;
      break;
    default:
      item.baseCon += 1;
      break;
  }
  item.intensification -= 1;
}

}  // namespace

int SlotOfTag(int tag) {
  if (IsWornSlot(tag)) return tag;
  // Tag 0 becomes position 4 and tag 14 becomes position 18.
  if (tag >= 0 && tag < kBagRecordCount) return tag + kFirstBagPosition;
  return 0;
}

EquipmentRecord* FindItem(const ItemRecords& items, int slot) {
  // Several entries may be empty at once, and none of them counts as an item, so slot 0 finds
  // nothing.
  if (slot == 0) return nullptr;
  for (EquipmentRecord* item : items) {
    if (item && item->slot == slot) return item;
  }
  return nullptr;
}

Selection SelectionFor(const ItemRecords& items, int tag) {
  Selection selection;
  const int slot = SlotOfTag(tag);
  if (IsWornSlot(slot)) {
    selection.worn = FindItem(items, slot);
  } else if (EquipmentRecord* bag = FindItem(items, slot)) {
    selection.bag = bag;
    // The worn counterpart follows from the bag item's kind: an item of type 2 is compared with
    // slot 102. It stays null when nothing is worn there.
    selection.worn = FindItem(items, kWornSlotBase + bag->type);
  }
  return selection;
}

void WriteEquipment(KeyValueStore& store, const ItemRecords& items, int character) {
  for (const EquipmentRecord* item : items) {
    if (item && IsWornSlot(item->slot)) {
      WriteWornRecord(store, item->slot - kWornSlotBase, character, *item);
    }
  }
  // The slot keys are cleared before the bag items are written, so that a position whose item has
  // left reads as empty. Without this, an item moved from position 7 to slot 101 would still be
  // found in bag record 3 on the next load.
  for (int record = 0; record < kBagRecordCount; ++record) {
    store.SetInt(BagRecordKey(record, ItemField::kSlot), 0);
  }
  for (const EquipmentRecord* item : items) {
    if (item && IsBagPosition(item->slot)) {
      WriteBagRecord(store, item->slot - kFirstBagPosition, *item);
    }
  }
}

void SaveState(KeyValueStore& store, const ItemRecords& items, int character) {
  WriteEquipment(store, items, character);
  store.Flush();
}

void SaveOnExit(KeyValueStore& store, const ItemRecords& items, int character) {
  WriteEquipment(store, items, character);
  // Flags are raised for occupied positions here, but none is lowered; that is left to the actions
  // that empty a position.
  for (const EquipmentRecord* item : items) {
    if (item && IsBagPosition(item->slot)) store.SetBool(BagFlagKey(item->slot), true);
  }
  store.Flush();
}

EquipResult Equip(KeyValueStore& store, const ItemRecords& items, int character, int tag) {
  EquipResult result;
  const int position = SlotOfTag(tag);
  if (!IsBagPosition(position)) return result;
  EquipmentRecord* item = FindItem(items, position);
  if (!item || !IsKind(item->type)) return result;
  // The checks above come first, so a tag with nothing to wear returns without touching the store,
  // and with saved still true.
  StoreTransaction saving(store);
  store.SetBool(BagFlagKey(position), false);
  const int worn = kWornSlotBase + item->type;
  // The worn item has to be looked up before the new one takes that slot, or the search could
  // return the new one. With tag 3 and an item of type 1, the item in slot 101 goes to position 7
  // and its flag is raised again; with nothing in 101 the flag stays lowered.
  if (EquipmentRecord* swapped = FindItem(items, worn)) {
    swapped->slot = position;
    store.SetBool(BagFlagKey(position), true);
    result.swapped = swapped;
  }
  item->slot = worn;
  result.item = item;
  result.position = position;
  SaveState(store, items, character);
  result.saved = saving.Commit();
  return result;
}

UnequipResult Unequip(KeyValueStore& store, const ItemRecords& items, int character, int tag) {
  UnequipResult result;
  if (!IsWornSlot(tag)) return result;
  EquipmentRecord* item = FindItem(items, tag);
  if (!item) return result;
  StoreTransaction saving(store);
  const int position = FreeBagPosition(store, items);
  if (position == 0) {
    result.bagFull = true;
  } else {
    store.SetBool(BagFlagKey(position), true);
    store.SetInt(BagRecordKey(position - kFirstBagPosition, ItemField::kSlot), position);
    item->slot = position;
    // WriteEquipment skips worn slots that hold no item, so the emptied one is cleared here.
    // Otherwise the item would load both as worn and from the bag.
    store.SetInt(WornRecordKey(tag - kWornSlotBase, ItemField::kSlot, character), 0);
    result.item = item;
    result.position = position;
  }
  SaveState(store, items, character);
  result.saved = saving.Commit();
  store.Flush();
  return result;
}

SaleResult Sell(KeyValueStore& store, const ItemRecords& items, int character, int tag,
                int& money) {
  SaleResult result;
  const int slot = SlotOfTag(tag);
  EquipmentRecord* item = FindItem(items, slot);
  if (!item) return result;
  StoreTransaction saving(store);
  const int moneyBefore = money;
  result.item = item;
  result.value = SaleValue(*item);
  result.wasWorn = IsWornSlot(slot);
  money = SaturatingAdd(money, result.value);
  if (result.wasWorn) {
    store.SetInt(WornRecordKey(slot - kWornSlotBase, ItemField::kSlot, character), 0);
  } else {
    // The record keeps its slot and stays in the list, so the caller must drop the item before the
    // next save, or WriteEquipment would write it back.
    store.SetInt(BagRecordKey(slot - kFirstBagPosition, ItemField::kSlot), 0);
    store.SetBool(BagFlagKey(slot), false);
  }
  store.SetInt(keys::Money(), money);
  result.saved = saving.Commit();
  // The gold was raised before the commit was known to work, so a failed one puts the old amount
  // back.
  if (!result.saved) money = moneyBefore;
  return result;
}

IntensifyOutcome Intensify(KeyValueStore& store, const ItemRecords& items, int character, int tag,
                           int& money) {
  EquipmentRecord* item = FindItem(items, SlotOfTag(tag));
  if (!item) return IntensifyOutcome::kNoItem;
  StoreTransaction saving(store);
  const int moneyBefore = money;
  // The price is taken before Raise, which uses up a step and so makes the next price higher. With
  // two steps done this one costs 600.
  const int price = IntensificationPrice(*item);
  IntensifyOutcome outcome = IntensifyOutcome::kSucceeded;
  if (item->intensification < 1) {
    outcome = IntensifyOutcome::kMax;
  } else if (money < price) {
    outcome = IntensifyOutcome::kNotEnoughMoney;
  } else {
    money -= price;
    Raise(*item);
    SaveState(store, items, character);
  }
  // The stats are rebuilt from a fresh save whatever happened, and the gold goes with it.
  SaveState(store, items, character);
  store.SetInt(keys::Money(), money);
  if (!saving.Commit()) {
    money = moneyBefore;
    outcome = IntensifyOutcome::kNotSaved;
  }
  store.Flush();
  return outcome;
}

const char* MessageOf(IntensifyOutcome outcome) {
  switch (outcome) {
    case IntensifyOutcome::kMax:
      return "This item's figure of intensification is max.";
    case IntensifyOutcome::kNotEnoughMoney:
      return "Not enough money.";
    case IntensifyOutcome::kSucceeded:
      return "Succeeded in intensification!!";
    // Both kNoItem and kNotSaved end here and give an empty text.
    default:
      return "";
  }
}

}  // namespace dd
