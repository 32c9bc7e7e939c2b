/*
 * Builds the store keys for equipment: the flag of a bag position and the fields of bag and worn
 * records. ItemFields pairs each field with its word in the key and its value type, and InfoOf
 * looks the word up for both kinds of record. A worn key is a bag key with a player suffix, which
 * keeps the two kinds apart though their numbers overlap.
 */
#include "state/equipment_keys.h"
#include "platform/text_format.h"

namespace dd {

const std::vector<ItemFieldInfo>& ItemFields() {
  using F = ItemField;
  using T = KeyType;
  // The order must match ItemField, since InfoOf indexes by the enum's number; it is also the
  // order in which a whole record is written.
  static const std::vector<ItemFieldInfo> kFields = {
      {F::kSlot, "slot", T::kInt},
      {F::kType, "type", T::kInt},
      {F::kType02, "type02", T::kInt},
      {F::kInitName, "initName", T::kInt},
      {F::kState, "state", T::kInt},
      {F::kItemName01, "itemName01", T::kText},
      {F::kItemName02, "itemName02", T::kText},
      {F::kItemName03, "itemName03", T::kText},
      {F::kItemOption00, "itemOption00", T::kText},
      {F::kItemOption01, "itemOption01", T::kText},
      {F::kAtk, "atk", T::kInt},
      {F::kHeal, "heal", T::kInt},
      {F::kPoison, "poison", T::kInt},
      {F::kFainting, "fainting", T::kInt},
      {F::kHitrate, "hitrate", T::kInt},
      {F::kHp, "hp", T::kInt},
      {F::kLuk, "luk", T::kInt},
      {F::kMoney, "money", T::kInt},
      {F::kScore, "score", T::kInt},
      {F::kMove, "move", T::kInt},
      {F::kDef, "def", T::kInt},
      {F::kOriHp, "ori_hp", T::kInt},
      {F::kIntensification, "intensification", T::kInt},
      {F::kIntensificationMax, "intensification_max", T::kInt},
  };
  return kFields;
}

const ItemFieldInfo& InfoOf(ItemField field) {
  return ItemFields()[static_cast<std::size_t>(field)];
}

namespace {

std::string ThreeDigits(int n) {
  return FormatText("%03d", n);
}

}  // namespace

std::string BagFlagKey(int position) {
  return "slot" + TwoDigits(position);
}

// Record 14 with kOriHp gives "item014_ori_hp".
std::string BagRecordKey(int record, ItemField field) {
  return "item" + ThreeDigits(record) + "_" + InfoOf(field).word;
}

std::string WornRecordKey(int wornSlot, ItemField field, int character) {
  return BagRecordKey(wornSlot, field) + "_player" + TwoDigits(character);
}

}  // namespace dd
