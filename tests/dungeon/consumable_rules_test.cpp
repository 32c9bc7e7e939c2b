/*
 * Checks what using an item from the bag does to the hero's pools, the item counts and the store.
 * A table drives UseBagItem through potions and bombs, in and out of battle, and compares the
 * outcome, sound, notice and the exact sequence of store writes. A count is written only when an
 * item is really spent, but a flush ends every call in the table, refused ones included. The
 * refill arithmetic is tested separately first.
 */
#include "dungeon/consumable_rules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hub/memory_store.h"
#include "state/data_keys.h"
#include "state/info.h"

namespace dd {
namespace {

// The gain is 30% of the maximum, not of the current value, and the fraction is dropped: 1 of 101
// gives 1 + 30.3, so 31. A value above the maximum comes down to it (130 of 100 gives 100), and a
// maximum of 0 gives 0.
TEST(PotionRefill, ThirtyPercentWholePartCutToTheMaximum) {
  const struct {
    int value, maximum, refilled;
  } cases[] = {
      {80, 100, 100}, {1, 101, 31}, {0, 10, 3}, {0, 7, 2}, {130, 100, 100}, {5, 0, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(PotionRefill(c.value, c.maximum), c.refilled) << c.value << "/" << c.maximum;
  }
}

// The entry a flush leaves in the store's write log, which lets a test check its order among the
// key writes.
constexpr const char* kFlush = test::MemoryStore::kFlush;

struct Counts {
  int hpPotions, mpPotions, bombs;
  bool operator==(const Counts& o) const {
    return hpPotions == o.hpPotions && mpPotions == o.mpPotions && bombs == o.bombs;
  }
};

TEST(UseBagItem, EachItemInAndOutOfBattle) {
  const struct {
    const char* name;
    int item;
    bool inBattle;
    // The order is hp, mp, maxHp, maxMp. In the mp potion row, 10 of 50 gains 15 and ends at 25.
    HeroPools before;
    Counts counts;
    // Only a pool exactly at its maximum is refused as full. With mp 60 of 50 the potion is drunk,
    // the count drops and mp falls to 50. An empty count or an unknown item such as 3 gives
    // kNothing with no notice.
    ItemUseOutcome outcome;
    int hpAfter, mpAfter;
    Counts countsAfter;
    const char* sound;
    const char* notice;
    // The count must come before the flush, otherwise the flush would not cover it. Every row has
    // at least the flush, so reading writes[0] below is valid.
    std::vector<std::string> writes;
  } cases[] = {
      {"hp potion",
       kHpPotionItem,
       false,
       {80, 10, 100, 50},
       {2, 4, 1},
       ItemUseOutcome::kDrunk,
       100,
       10,
       {1, 4, 1},
       "se_potion.wav",
       "",
       {keys::HpPotionCnt(), kFlush}},
      {"hp potion in battle",
       kHpPotionItem,
       true,
       {1, 10, 101, 50},
       {1, 4, 1},
       ItemUseOutcome::kDrunk,
       31,
       10,
       {0, 4, 1},
       "se_potion.wav",
       "",
       {keys::HpPotionCnt(), kFlush}},
      {"hp potion at full hp",
       kHpPotionItem,
       false,
       {101, 10, 101, 50},
       {2, 4, 1},
       ItemUseOutcome::kAlreadyFull,
       101,
       10,
       {2, 4, 1},
       "",
       "HP is Max",
       {kFlush}},
      {"no hp potion",
       kHpPotionItem,
       false,
       {5, 10, 100, 50},
       {0, 4, 1},
       ItemUseOutcome::kNothing,
       5,
       10,
       {0, 4, 1},
       "",
       "",
       {kFlush}},
      {"mp potion",
       kMpPotionItem,
       false,
       {5, 10, 100, 50},
       {4, 3, 1},
       ItemUseOutcome::kDrunk,
       5,
       25,
       {4, 2, 1},
       "se_potion.wav",
       "",
       {keys::MpPotionCnt(), kFlush}},
      {"mp potion above the maximum",
       kMpPotionItem,
       false,
       {5, 60, 100, 50},
       {4, 1, 1},
       ItemUseOutcome::kDrunk,
       5,
       50,
       {4, 0, 1},
       "se_potion.wav",
       "",
       {keys::MpPotionCnt(), kFlush}},
      {"mp potion at full mp",
       kMpPotionItem,
       true,
       {5, 50, 100, 50},
       {4, 1, 1},
       ItemUseOutcome::kAlreadyFull,
       5,
       50,
       {4, 1, 1},
       "",
       "MP is Max",
       {kFlush}},
      {"bomb in battle",
       kBombItem,
       true,
       {5, 10, 100, 50},
       {4, 4, 1},
       ItemUseOutcome::kBombThrown,
       5,
       10,
       {4, 4, 0},
       "se_player_attack1.wav",
       "",
       {keys::BombCnt(), kFlush}},
      {"bomb on the walk",
       kBombItem,
       false,
       {5, 10, 100, 50},
       {4, 4, 2},
       ItemUseOutcome::kBattleOnly,
       5,
       10,
       {4, 4, 2},
       "",
       "You can use the bomb in battle only.",
       {kFlush}},
      {"no bomb",
       kBombItem,
       true,
       {5, 10, 100, 50},
       {4, 4, 0},
       ItemUseOutcome::kNothing,
       5,
       10,
       {4, 4, 0},
       "",
       "",
       {kFlush}},
      {"no such item",
       3,
       true,
       {5, 10, 100, 50},
       {4, 4, 1},
       ItemUseOutcome::kNothing,
       5,
       10,
       {4, 4, 1},
       "",
       "",
       {kFlush}},
  };
  // Each row gets its own store, counts and pools, so nothing carries over from the row before.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    test::MemoryStore store;
    Info info;
    info.hpPotions = c.counts.hpPotions;
    info.mpPotions = c.counts.mpPotions;
    info.bombs = c.counts.bombs;
    HeroPools pools = c.before;

    const ItemUseResult result = UseBagItem(c.item, pools, c.inBattle, info, &store);
    EXPECT_EQ(result.outcome, c.outcome);
    EXPECT_EQ(pools.hp, c.hpAfter);
    EXPECT_EQ(pools.mp, c.mpAfter);
    EXPECT_EQ(pools.maxHp, c.before.maxHp);
    EXPECT_EQ(pools.maxMp, c.before.maxMp);
    // The extra parentheses keep the preprocessor from splitting the macro argument at the commas
    // inside the braces.
    EXPECT_TRUE((Counts{info.hpPotions, info.mpPotions, info.bombs} == c.countsAfter));
    EXPECT_EQ(result.sound, c.sound);
    EXPECT_EQ(result.notice, c.notice);
    EXPECT_EQ(store.writes, c.writes);
    // Only the spent item's key holds its new count; the others were never written and read as 0.
    // A count that drops to 0 reads the same as a missing key, so the write log above is what
    // proves it was saved.
    EXPECT_EQ(store.GetInt(keys::HpPotionCnt()),
              c.writes[0] == keys::HpPotionCnt() ? info.hpPotions : 0);
    EXPECT_EQ(store.GetInt(keys::MpPotionCnt()),
              c.writes[0] == keys::MpPotionCnt() ? info.mpPotions : 0);
    EXPECT_EQ(store.GetInt(keys::BombCnt()), c.writes[0] == keys::BombCnt() ? info.bombs : 0);
  }
}

TEST(UseBagItem, WithoutAStoreTheCountsStillChange) {
  Info info;
  info.hpPotions = 1;
  // 30% of 100 is added to 10, giving 40. The null store skips the saving but not the effect.
  HeroPools pools{10, 0, 100, 0};
  EXPECT_EQ(UseBagItem(kHpPotionItem, pools, false, info, nullptr).outcome, ItemUseOutcome::kDrunk);
  EXPECT_EQ(info.hpPotions, 0);
  EXPECT_EQ(pools.hp, 40);
}

}  // namespace
}  // namespace dd
