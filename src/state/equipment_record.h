#pragma once

#include <functional>
#include <string>

#include "state/equipment_keys.h"

namespace dd {

class KeyValueStore;

// One piece of equipment as the store keeps it. An item on screen holds one of these.
struct EquipmentRecord {
  int slot = 0;  // 0 empty, 4..18 bag position, 100 + kind worn
  int type = 0;
  int type02 = 0;
  int initName = 0;
  int state = 0;
  std::string itemName01;    // at most kItemNameLength characters
  std::string itemName02;    // at most kItemNameLength characters
  std::string itemName03;    // at most kItemNameLength characters
  std::string itemOption00;  // at most kItemOption00Length characters
  std::string itemOption01;  // at most kItemOption01Length characters
  int atk = 0;
  int heal = 0;
  int poison = 0;
  int fainting = 0;
  int hitrate = 0;
  int hp = 0;
  int luk = 0;
  int money = 0;
  int score = 0;
  // Both CON fields share the one "move" key: it ends up holding baseCon, and reads back into both.
  int optionCon = 0;
  int baseCon = 0;
  int def = 0;
  int oriHp = 0;
  int intensification = 0;
  int intensificationMax = 0;

  bool operator==(const EquipmentRecord& other) const;
  bool operator!=(const EquipmentRecord& other) const { return !(*this == other); }
};

constexpr std::size_t kItemNameLength = 9;
constexpr std::size_t kItemOption00Length = 49;
constexpr std::size_t kItemOption01Length = 51;

// The key of one field of the record being read or written.
using RecordKey = std::function<std::string(ItemField)>;

// Every key in record order, the move key twice (optionCon, then baseCon).
void WriteEquipmentRecord(KeyValueStore& store, const EquipmentRecord& record,
                          const RecordKey& key);
// The slot key first; an empty record reads nothing more. What a save edited by hand holds is
// made fit: texts are cut to their field, numbers brought into their range.
EquipmentRecord ReadEquipmentRecord(KeyValueStore& store, const RecordKey& key);

// Bag record 0..15 (the item at position record + 4).
void WriteBagRecord(KeyValueStore& store, int record, const EquipmentRecord& item);
EquipmentRecord ReadBagRecord(KeyValueStore& store, int record);
// Worn slot 0..3 of character 0..4.
void WriteWornRecord(KeyValueStore& store, int wornSlot, int character,
                     const EquipmentRecord& item);
EquipmentRecord ReadWornRecord(KeyValueStore& store, int wornSlot, int character);

}  // namespace dd
