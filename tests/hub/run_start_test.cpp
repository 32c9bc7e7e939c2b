/*
 * Checks the two decisions made before a run: whether the bag has room, and which level, area and
 * notice a tapped row leads to. Both are worked out from saved flags without any screen, so plain
 * stores are enough.
 */
#include "hub/run_start.h"

#include <gtest/gtest.h>

#include <vector>

#include "hub/dungeon_progress.h"
#include "platform/memory_store.h"
#include "state/data_keys.h"
#include "state/equipment_keys.h"
#include "state/recording_store.h"

namespace dd {
namespace {

// Positions 4 to 18 are the bag. One free position is enough for true, and flags at 3 and 19 must
// not make up for a free slot 4.
TEST(BagHasFreeSlot, OnlyTheFifteenBagFlagsCount) {
  const struct {
    const char* name;
    std::vector<int> taken;
    bool free;
  } cases[] = {
      {"empty bag", {}, true},
      {"all fifteen taken", {4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18}, false},
      {"first slot free", {5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18}, true},
      {"last slot free", {4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17}, true},
      {"neighbours of the bag do not fill it",
       {3, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19},
       true},
  };
  for (const auto& c : cases) {
    MemoryStore memory;
    RecordingStore store{memory};
    for (int slot : c.taken) store.SetBool(BagFlagKey(slot), true);
    EXPECT_EQ(BagHasFreeSlot(store), c.free) << c.name;
  }
}

TEST(ChooseRunStart, LevelFromTheRowAreaFromTheFlagsNoticeFromTheBag) {
  MemoryStore memory;
  RecordingStore store{memory};
  store.SetBool(keys::DungeonCleared(3, 1), true);
  const ClearFlags flags = ClearFlags::Read(store);

  // Row 2 is level 3, whose cleared area 1 moves the start to area 2. A full bag changes only the
  // notice. Row 9 gives level 10 although nothing opened it, so the caller must check that a row
  // is unlocked.
  const struct {
    int row;
    bool bagFree;
    int level, area;
    bool notice;
  } cases[] = {
      {0, true, 1, 1, false},
      {2, true, 3, 2, false},
      {2, false, 3, 2, true},
      {9, true, 10, 1, false},
  };
  for (const auto& c : cases) {
    const RunStart start = ChooseRunStart(flags, c.row, c.bagFree);
    EXPECT_EQ(start.dungeonLv, c.level) << "row " << c.row;
    EXPECT_EQ(start.dungeonArea, c.area) << "row " << c.row;
    EXPECT_EQ(start.bagFullNotice, c.notice) << "row " << c.row;
  }
}

}  // namespace
}  // namespace dd
