/*
 * Builds clear flags for chosen dungeon areas and checks what the dungeon list and the start of a
 * run derive from them. A case lists its cleared (level, area) pairs; FlagsWith saves them through
 * a store and reads them back as one ClearFlags, which the tests then question. The last test goes
 * the other way and checks what MarkAreaCleared writes. Levels and areas count from 1 but list
 * rows from 0, so row r stands for level r + 1.
 */
#include "hub/dungeon_progress.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "platform/memory_store.h"
#include "state/data_keys.h"
#include "state/recording_store.h"

namespace dd {
namespace {

using Cleared = std::vector<std::pair<int, int>>;

// Both stores are locals and are gone by the time the flags are questioned, so ClearFlags must
// hold the values it read and keep no reference to the store.
ClearFlags FlagsWith(const Cleared& cleared) {
  MemoryStore memory;
  RecordingStore store{memory};
  for (auto [level, area] : cleared) store.SetBool(keys::DungeonCleared(level, area), true);
  return ClearFlags::Read(store);
}

TEST(ClearFlags, ReadsEachFlagFromItsOwnKey) {
  const ClearFlags flags = FlagsWith({{3, 2}, {10, 3}});
  for (int level = 1; level <= kDungeonLevels; ++level) {
    for (int area = 1; area <= kAreasPerLevel; ++area) {
      const bool expected = (level == 3 && area == 2) || (level == 10 && area == 3);
      EXPECT_EQ(flags.Cleared(level, area), expected) << level << ":" << area;
    }
  }
  // Level 0, level 11 and area 4 do not exist and must read as not cleared.
  EXPECT_FALSE(flags.Cleared(0, 1));
  EXPECT_FALSE(flags.Cleared(11, 1));
  EXPECT_FALSE(flags.Cleared(3, 4));
}

struct ListCase {
  const char* name;
  Cleared cleared;
  std::vector<bool> unlocked;            // rows 0..9
  // Indexed [row][star - 1], as star numbers start at 1.
  std::vector<std::vector<bool>> stars;  // rows 0..3, stars 1..3
};

TEST(ClearFlags, RowsOpenAndStarsLightFromTheFlags) {
  const ListCase cases[] = {
      {"new game",
       {},
       {true, false, false, false, false, false, false, false, false, false},
       {{false, false, false},
        {false, false, false},
        {false, false, false},
        {false, false, false}}},
      {"level 3 area 1 beaten",
       {{1, 1}, {2, 1}, {3, 1}},
       {true, true, true, true, false, false, false, false, false, false},
       {{true, false, false}, {true, false, false}, {true, false, false}, {false, false, false}}},
      // Later areas light stars but only area 1 opens the next row.
      {"level 1 areas 2 and 3 only",
       {{1, 2}, {1, 3}},
       {true, false, false, false, false, false, false, false, false, false},
       {{false, true, true}, {false, false, false}, {false, false, false}, {false, false, false}}},
      {"level 9 area 1 opens the last row",
       {{9, 1}},
       {true, false, false, false, false, false, false, false, false, true},
       {{false, false, false},
        {false, false, false},
        {false, false, false},
        {false, false, false}}},
  };
  for (const ListCase& c : cases) {
    SCOPED_TRACE(c.name);
    const ClearFlags flags = FlagsWith(c.cleared);
    for (int row = 0; row < kDungeonLevels; ++row) {
      EXPECT_EQ(flags.RowUnlocked(row), c.unlocked[row]) << "row " << row;
    }
    // The flag (9, 1) belongs to row 8, past the rows looked at here, so the last case lists no
    // lit star.
    for (int row = 0; row < 4; ++row) {
      for (int star = 1; star <= 3; ++star) {
        EXPECT_EQ(flags.StarLit(row, star), c.stars[row][star - 1]) << row << "/" << star;
      }
    }
    EXPECT_FALSE(flags.RowUnlocked(-1));
    EXPECT_FALSE(flags.RowUnlocked(10));
  }
}

// Every case asks about level 3. With area 1 cleared the run starts at 2, with all three cleared
// it stays at 3, and flags of levels 2 and 4 leave it at 1.
TEST(ClearFlags, RunStartsAtTheFirstUnclearedArea) {
  const struct {
    Cleared cleared;
    int area;
  } cases[] = {
      {{}, 1},
      {{{3, 1}}, 2},
      {{{3, 1}, {3, 2}}, 3},
      {{{3, 1}, {3, 2}, {3, 3}}, 3},
      {{{2, 1}, {2, 2}, {4, 1}}, 1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FlagsWith(c.cleared).StartArea(3), c.area) << c.cleared.size() << " flags";
  }
}

TEST(MarkAreaCleared, WritesTheFlagOnlyTheFirstTime) {
  MemoryStore memory;
  RecordingStore store{memory};
  MarkAreaCleared(store, 2, 3);
  // The key is spelled out so that a changed save name fails here.
  EXPECT_TRUE(store.GetBool("data_dungeon_lv02_03"));
  ASSERT_EQ(store.writes.size(), 1u);

  MarkAreaCleared(store, 2, 3);
  EXPECT_EQ(store.writes.size(), 1u);

  // Level 0, area 0 and level 11 are out of range, so the write count stays at 1.
  MarkAreaCleared(store, 0, 1);
  MarkAreaCleared(store, 4, 0);
  MarkAreaCleared(store, 11, 3);
  EXPECT_EQ(store.writes.size(), 1u);
}

}  // namespace
}  // namespace dd
