/*
 * Keeps the clear flags in one flat array and derives from them which rows are open, which stars
 * are lit and where a run starts. ClearFlags is a snapshot: MarkAreaCleared writes to the store
 * alone, so an existing object shows the new clear only after another Read.
 */
#include "hub/dungeon_progress.h"

#include "platform/key_value_store.h"
#include "state/data_keys.h"

namespace dd {

namespace {

bool InRange(int level, int area) {
  return level >= 1 && level <= kDungeonLevels && area >= 1 && area <= kAreasPerLevel;
}

int Index(int level, int area) {
  // Level 2, area 3 gives 1 * 3 + 2 = 5. Check InRange first, since other numbers can fall outside
  // the array.
  return (level - 1) * kAreasPerLevel + (area - 1);
}

}  // namespace

ClearFlags ClearFlags::Read(KeyValueStore& store) {
  ClearFlags flags;
  for (int level = 1; level <= kDungeonLevels; ++level) {
    for (int area = 1; area <= kAreasPerLevel; ++area) {
      flags.Set(level, area, store.GetBool(keys::DungeonCleared(level, area)));
    }
  }
  return flags;
}

bool ClearFlags::Cleared(int level, int area) const {
  return InRange(level, area) && cleared_[Index(level, area)];
}

void ClearFlags::Set(int level, int area, bool cleared) {
  if (InRange(level, area)) cleared_[Index(level, area)] = cleared;
}

bool ClearFlags::RowUnlocked(int row) const {
  if (row < 0 || row >= kDungeonLevels) return false;
  // Rows count from 0 and levels from 1, so the row number is itself the level before: row 4 is
  // level 5 and asks about level 4.
  return row == 0 || Cleared(row, 1);
}

bool ClearFlags::StarLit(int row, int star) const {
  return Cleared(row + 1, star);
}

int ClearFlags::StartArea(int level) const {
  int area = 1;
  if (Cleared(level, 1)) area = 2;
  if (Cleared(level, 2)) area = 3;
  return area;
}

void MarkAreaCleared(KeyValueStore& store, int level, int area) {
  if (!InRange(level, area)) return;
  const std::string key = keys::DungeonCleared(level, area);
  if (!store.GetBool(key)) store.SetBool(key, true);
}

}  // namespace dd
