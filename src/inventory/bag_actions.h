#pragma once

#include <vector>

namespace dd {

class KeyValueStore;
struct EquipmentRecord;

// Each action below is one store transaction: the store keeps all of its writes or none. The
// records in the list are changed either way; when an action reports it was not saved, the screen
// builds itself again from the store.
//
// The items of the open inventory as the rules see them: the screen's list, entry by entry, empty
// entries (slot 0) included. The rules change the records in place; the screen moves pictures.
using ItemRecords = std::vector<EquipmentRecord*>;

// The panel buttons and the slot touches name an item by a tag: 0..14 for bag position tag + 4,
// 100..103 for a worn slot. The slot the tag stands for, 0 for any other tag.
int SlotOfTag(int tag);
// The non-empty item lying at that slot, or null.
EquipmentRecord* FindItem(const ItemRecords& items, int slot);

// What a touch of a bag position or worn slot shows: a bag item together with the worn item of
// its kind, or a worn item alone.
struct Selection {
  EquipmentRecord* bag = nullptr;
  EquipmentRecord* worn = nullptr;
};
Selection SelectionFor(const ItemRecords& items, int tag);

// Writes the equipment as the list has it: each worn item of the character as its whole record,
// then every bag record emptied, then each bag item as the record of its position. The worn slots
// that hold nothing keep what they have; the actions that empty one write its slot key themselves.
void WriteEquipment(KeyValueStore& store, const ItemRecords& items, int character);
// WriteEquipment, then flush: the save after every equip, unequip and intensification.
void SaveState(KeyValueStore& store, const ItemRecords& items, int character);
// Leaving the screen, after its gold is written: the equipment and the flag of every occupied
// position, in one flush.
void SaveOnExit(KeyValueStore& store, const ItemRecords& items, int character);

struct EquipResult {
  EquipmentRecord* item = nullptr;     // now worn; null when the tag held nothing to wear
  EquipmentRecord* swapped = nullptr;  // the item of the same kind that went to its position
  int position = 0;                    // the bag position the item came from
  bool saved = true;                   // false: the store kept none of it
};
// Puts the bag item of the tag on the character, swapping out the worn item of its kind, and
// saves.
EquipResult Equip(KeyValueStore& store, const ItemRecords& items, int character, int tag);

struct UnequipResult {
  EquipmentRecord* item = nullptr;  // now in the bag; null when nothing moved
  int position = 0;
  bool bagFull = false;
  bool saved = true;  // false: the store kept none of it
};
// Takes the worn item of the tag off into the first free bag position and saves; with no free
// position nothing moves (the save still runs).
UnequipResult Unequip(KeyValueStore& store, const ItemRecords& items, int character, int tag);

struct SaleResult {
  EquipmentRecord* item = nullptr;  // the sold item, for the screen to drop; null when none
  int value = 0;
  bool wasWorn = false;
  bool saved = true;  // false: the store kept none of it, and the gold is as it was
};
// Pays the item of the tag into the gold and clears its place in the store. Not flushed: the next
// save or the exit does that.
SaleResult Sell(KeyValueStore& store, const ItemRecords& items, int character, int tag, int& money);

// kNotSaved: the store kept none of it, and the gold is as it was.
enum class IntensifyOutcome { kNoItem, kMax, kNotEnoughMoney, kSucceeded, kNotSaved };
// The yes of the intensification question: pays the price and raises the base stat one step when
// a step is left and the gold suffices (no steps left is told first). Whatever the outcome, the
// equipment and the gold are saved and flushed.
IntensifyOutcome Intensify(KeyValueStore& store, const ItemRecords& items, int character, int tag,
                           int& money);

// The texts of the notices.
inline constexpr const char* kBagFullMessage = "Your equipment's slot is full!";
inline constexpr const char* kIntensifyQuestion = "Do you want to intensify the Equipment?";
// Empty for kNoItem.
const char* MessageOf(IntensifyOutcome outcome);

}  // namespace dd
