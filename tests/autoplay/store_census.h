#pragma once

// What the store holds of the player's belongings, read key by key as the game's readers do,
// with every broken record-keeping rule found on the way.

#include <string>
#include <vector>

#include "autoplay/run_log.h"
#include "platform/key_value_store.h"
#include "state/data_keys.h"
#include "state/equipment_keys.h"

namespace dd::testing {

struct StoreCensus {
  int bagItems = 0;
  int wornItems[5] = {};
  std::vector<std::string> problems;

  int Items() const {
    int n = bagItems;
    for (int worn : wornItems) n += worn;
    return n;
  }
};

inline StoreCensus TakeCensus(KeyValueStore& store) {
  StoreCensus census;
  for (int record = 0; record < kBagRecordCount; ++record) {
    const int position = record + kFirstBagPosition;
    const int slot = store.GetInt(BagRecordKey(record, ItemField::kSlot));
    const bool flag = store.GetBool(BagFlagKey(position));
    if (slot != 0 && slot != position) {
      census.problems.push_back("bag record " + std::to_string(record) + " names position " +
                                std::to_string(slot));
    }
    if ((slot != 0) != flag) {
      census.problems.push_back("the flag of position " + std::to_string(position) +
                                " disagrees with its record");
    }
    census.bagItems += slot != 0;
  }
  for (int character = 0; character < 5; ++character) {
    for (int worn = 0; worn < kWornSlotCount; ++worn) {
      const int slot = store.GetInt(WornRecordKey(worn, ItemField::kSlot, character));
      if (slot != 0 && slot != kWornSlotBase + worn) {
        census.problems.push_back("worn record " + std::to_string(worn) + " of character " +
                                  std::to_string(character) + " names slot " +
                                  std::to_string(slot));
      }
      if (slot != 0 && store.GetInt(WornRecordKey(worn, ItemField::kType, character)) != worn) {
        census.problems.push_back("a worn record holds an item of another kind");
      }
      census.wornItems[character] += slot != 0;
    }
  }
  return census;
}

// Row i of the hub (level i + 1) opens once area 1 of level i is cleared; row 0 always.
inline std::vector<int> UnlockedRows(KeyValueStore& store) {
  std::vector<int> rows = {0};
  for (int level = 1; level < 10; ++level) {
    if (store.GetBool(keys::DungeonCleared(level, 1))) rows.push_back(level);
  }
  return rows;
}

inline int HiredMask(KeyValueStore& store) {
  int mask = 0;
  for (int c = 0; c < 5; ++c) mask |= store.GetBool(keys::CharacterActive(c)) ? 1 << c : 0;
  return mask;
}

// Equipment the boss chests of runs[from..] brought: one piece for each boss beaten, except on
// level 9, whose chest holds a treasure.
inline int ItemsGained(const std::vector<RunRecord>& runs, int from) {
  int gained = 0;
  for (std::size_t i = static_cast<std::size_t>(from); i < runs.size(); ++i) {
    gained += runs[i].result == "clear" && runs[i].level != 9;
  }
  return gained;
}

}  // namespace dd::testing
