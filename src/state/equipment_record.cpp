/*
 * Moves whole equipment records between memory and the key-value store and compares them. One
 * writer and one reader walk ItemFields and get each key from a RecordKey function, so bag and
 * worn records differ only in the lambda that their wrappers pass in. For each field, IntMember or
 * TextMemberOf tells which member of the record it belongs to; the move key is handled apart
 * because two members share it.
 */
#include "state/equipment_record.h"

#include <algorithm>
#include <tuple>

#include "platform/key_value_store.h"
#include "state/stored_ranges.h"

namespace dd {
namespace {

using R = EquipmentRecord;

// Returns null for the text fields and for kMove. The read and write loops deal with kMove first
// and then take null to mean a text field, so a new int field without a case here would be treated
// as text.
int R::*IntMember(ItemField field) {
  switch (field) {
    case ItemField::kSlot:
      return &R::slot;
    case ItemField::kType:
      return &R::type;
    case ItemField::kType02:
      return &R::type02;
    case ItemField::kInitName:
      return &R::initName;
    case ItemField::kState:
      return &R::state;
    case ItemField::kAtk:
      return &R::atk;
    case ItemField::kHeal:
      return &R::heal;
    case ItemField::kPoison:
      return &R::poison;
    case ItemField::kFainting:
      return &R::fainting;
    case ItemField::kHitrate:
      return &R::hitrate;
    case ItemField::kHp:
      return &R::hp;
    case ItemField::kLuk:
      return &R::luk;
    case ItemField::kMoney:
      return &R::money;
    case ItemField::kScore:
      return &R::score;
    case ItemField::kDef:
      return &R::def;
    case ItemField::kOriHp:
      return &R::oriHp;
    case ItemField::kIntensification:
      return &R::intensification;
    case ItemField::kIntensificationMax:
      return &R::intensificationMax;
    default:
      return nullptr;
  }
}

struct TextMember {
  std::string R::*member;
  std::size_t length;
};

// Call it only for the five text fields: for others the member pointer is null and must not be
// followed.
TextMember TextMemberOf(ItemField field) {
  switch (field) {
    case ItemField::kItemName01:
      return {&R::itemName01, kItemNameLength};
    case ItemField::kItemName02:
      return {&R::itemName02, kItemNameLength};
    case ItemField::kItemName03:
      return {&R::itemName03, kItemNameLength};
    case ItemField::kItemOption00:
      return {&R::itemOption00, kItemOption00Length};
    case ItemField::kItemOption01:
      return {&R::itemOption01, kItemOption01Length};
    default:
      return {nullptr, 0};
  }
}

// Ties references to all the members, so comparing copies no strings. A member left out here would
// be ignored by operator==. Both CON fields count, so a record with optionCon 3 and baseCon 5
// differs from its own reloaded copy, which has 5 in both.
auto Tied(const R& r) {
  return std::tie(r.slot, r.type, r.type02, r.initName, r.state, r.itemName01, r.itemName02,
                  r.itemName03, r.itemOption00, r.itemOption01, r.atk, r.heal, r.poison, r.fainting,
                  r.hitrate, r.hp, r.luk, r.money, r.score, r.optionCon, r.baseCon, r.def, r.oriHp,
                  r.intensification, r.intensificationMax);
}

}  // namespace

bool EquipmentRecord::operator==(const EquipmentRecord& other) const {
  return Tied(*this) == Tied(other);
}

void WriteEquipmentRecord(KeyValueStore& store, const EquipmentRecord& record,
                          const RecordKey& key) {
  for (const ItemFieldInfo& info : ItemFields()) {
    const std::string name = key(info.field);
    if (info.field == ItemField::kMove) {
      // The order matters: the second write to the same key must be baseCon, the value that
      // reading returns.
      store.SetInt(name, record.optionCon);
      store.SetInt(name, record.baseCon);
    } else if (int R::*number = IntMember(info.field)) {
      store.SetInt(name, record.*number);
    } else {
      store.SetString(name, record.*TextMemberOf(info.field).member);
    }
  }
}

// The limit on intensification waits until after the loop because it needs both numbers: 7 steps
// with a maximum of 5 become 5.
EquipmentRecord ReadEquipmentRecord(KeyValueStore& store, const RecordKey& key) {
  EquipmentRecord record;
  record.slot = ReadInRange(store, key(ItemField::kSlot), ItemField::kSlot);
  // Slot 0 marks an empty record, so the other members keep their defaults whatever their keys
  // still hold.
  if (record.slot == 0) return record;
  for (const ItemFieldInfo& info : ItemFields()) {
    if (info.field == ItemField::kSlot) continue;
    const std::string name = key(info.field);
    if (info.field == ItemField::kMove) {
      record.optionCon = record.baseCon = ReadInRange(store, name, info.field);
    } else if (int R::*number = IntMember(info.field)) {
      record.*number = ReadInRange(store, name, info.field);
    } else {
      const TextMember text = TextMemberOf(info.field);
      // A text shorter than the limit, or an empty one, passes through whole.
      record.*text.member = store.GetString(name).substr(0, text.length);
    }
  }
  // More steps left than the item was made with would make the next step's price negative.
  record.intensification = std::min(record.intensification, record.intensificationMax);
  return record;
}

// The record number only picks the keys. The slot value stored is item.slot as given, and the
// position's BagFlagKey is not touched here.
void WriteBagRecord(KeyValueStore& store, int record, const EquipmentRecord& item) {
  WriteEquipmentRecord(store, item, [record](ItemField f) { return BagRecordKey(record, f); });
}

EquipmentRecord ReadBagRecord(KeyValueStore& store, int record) {
  return ReadEquipmentRecord(store, [record](ItemField f) { return BagRecordKey(record, f); });
}

// As with the bag, wornSlot and character choose the keys but do not set item.slot.
void WriteWornRecord(KeyValueStore& store, int wornSlot, int character,
                     const EquipmentRecord& item) {
  WriteEquipmentRecord(store, item, [wornSlot, character](ItemField f) {
    return WornRecordKey(wornSlot, f, character);
  });
}

EquipmentRecord ReadWornRecord(KeyValueStore& store, int wornSlot, int character) {
  return ReadEquipmentRecord(
      store, [wornSlot, character](ItemField f) { return WornRecordKey(wornSlot, f, character); });
}

}  // namespace dd
