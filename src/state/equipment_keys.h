#pragma once

#include <string>
#include <vector>

#include "state/data_keys.h"

namespace dd {

// Equipment lives in the store as records of keys: fifteen bag records, four worn records per
// character, and a flag per bag position.
constexpr int kBagRecordCount = 15;
constexpr int kFirstBagPosition = 4;  // bag record k holds the item at position k + 4
constexpr int kLastBagPosition = 18;
constexpr int kWornSlotCount = 4;   // 0 helmet, 1 armour, 2 shoes, 3 cape
constexpr int kWornSlotBase = 100;  // a worn record's slot key holds 100 + its slot
constexpr int kItemFieldCount = 24;

// The fields of a record, in the order a whole record is written and read.
enum class ItemField {
  kSlot,
  kType,
  kType02,
  kInitName,
  kState,
  kItemName01,
  kItemName02,
  kItemName03,
  kItemOption00,
  kItemOption01,
  kAtk,
  kHeal,
  kPoison,
  kFainting,
  kHitrate,
  kHp,
  kLuk,
  kMoney,
  kScore,
  kMove,  // carries the item's CON
  kDef,
  kOriHp,
  kIntensification,
  kIntensificationMax,
};

struct ItemFieldInfo {
  ItemField field;
  const char* word;  // as it appears in the key
  KeyType type;      // kInt or kText
};

// All twenty-four, in record order.
const std::vector<ItemFieldInfo>& ItemFields();
const ItemFieldInfo& InfoOf(ItemField field);

// "slot04" .. "slot18": true while that bag position holds an item.
std::string BagFlagKey(int position);
// "item000_slot" .. "item014_intensification_max" (record = position − 4).
std::string BagRecordKey(int record, ItemField field);
// "item000_slot_player00": worn slot 0..3 of character 0..4.
std::string WornRecordKey(int wornSlot, ItemField field, int character);

}  // namespace dd
