#pragma once

#include <array>

namespace dd {

class KeyValueStore;

constexpr int kDungeonLevels = 10;
constexpr int kAreasPerLevel = 3;

// The thirty clear flags, read once so the list and the start work on one consistent picture.
class ClearFlags {
 public:
  static ClearFlags Read(KeyValueStore& store);

  // Level 1..10, area 1..3; anything outside reads as not cleared.
  bool Cleared(int level, int area) const;
  void Set(int level, int area, bool cleared);

  // Row i stands for level i + 1. Row 0 is always open; the others open once area 1 of the level
  // before has fallen.
  bool RowUnlocked(int row) const;
  // Star k (1..3) of a row is lit when that area of the row's level is cleared.
  bool StarLit(int row, int star) const;
  // A run begins at the first area not yet cleared; a fully cleared level keeps starting at 3.
  // Area 2 alone decides on area 3, as the areas are only ever cleared in order.
  int StartArea(int level) const;

 private:
  std::array<bool, kDungeonLevels * kAreasPerLevel> cleared_{};
};

// The boss's death marks its area, once: a flag already set is not written again.
void MarkAreaCleared(KeyValueStore& store, int level, int area);

}  // namespace dd
