#pragma once

#include <string>

#include "state/data_keys.h"
#include "state/equipment_keys.h"

namespace dd {

class KeyValueStore;

// What a stored number outside its range becomes.
enum class OutOfRange {
  kNearestEnd,  // levels and counts: the nearest value play can reach
  kFallback,    // indices and slots, where a neighbour would name something else: the fallback
};

// The values play can leave in one integer key, both ends included.
struct StoredRange {
  int low = 0;
  int high = 0;
  OutOfRange outside = OutOfRange::kNearestEnd;
  int fallback = 0;

  int Bring(int value) const;
  bool Holds(int value) const { return value >= low && value <= high; }
};

// The range of an integer data key; `first` is the key's first field where the family's keys
// differ (the treasure number of a count) and is ignored elsewhere.
const StoredRange& RangeOf(DataKey key, int first = 0);
// The range of an integer field of an equipment record, bag or worn alike.
const StoredRange& RangeOf(ItemField field);

// The stored value of an integer data key, brought into its range.
int ReadInRange(KeyValueStore& store, DataKey key, int a = 0, int b = 0);
// The stored value of one integer field of a record, under that record's key name.
int ReadInRange(KeyValueStore& store, const std::string& name, ItemField field);
// The same by the name of a data key ("data_treasure04_Cnt"); a name that is no integer data
// key reads as stored.
int ReadInRange(KeyValueStore& store, const std::string& dataKeyName);

// Most consumables one hero can carry: the largest CON of a character, four worn items at the
// largest CON an item can have, and the CON every hire adds.
int ConsumableShelfLimit();

}  // namespace dd
