/*
 * Checks the shop's buying rules and shelf data without a screen. A table drives BuyGood: each row
 * fills an Info, makes one purchase through a recording store, and compares the answer, the
 * changed Info and the exact list of writes. A second test covers the cell grid, the counts of
 * things held and a few texts that the shop screen shows.
 */
#include "shop/shop_goods.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hub/memory_store.h"
#include "state/info.h"
#include "state/recording_store.h"

namespace dd {
namespace {

using Writes = std::vector<std::string>;

// The goods a player carries, used for the state both before and after a purchase. The three
// counts fill the carrying capacity; the reviver is a flag and takes no room.
struct Held {
  int hp, mp, bombs;
  bool reviver;
};

struct BuyCase {
  const char* name;
  int cell;
  int money;
  Held held;
  // The carrying capacity. A purchase that needs room is refused once hp + mp + bombs reaches it:
  // 2 + 1 + 1 is full at 4, and so is 3 + 3 + 3.
  int totalCon;
  PurchaseKind kind;
  const char* message;
  int moneyAfter;
  Held heldAfter;
  // The new count of the good just bought, such as 3 for a third MP potion. Refusals report 0 even
  // when some are held, and so does the box, whose prize is not drawn yet.
  int holds;
  // The writes in order: the gold, then the good, then the flush. A refusal writes no key but
  // still flushes.
  Writes writes;
};

// The goods bought here cost 500, so 500 is enough, 499 is not, and 501 leaves 1. When two
// refusals apply at once the answer is silent: 499 gold with four potions held, or 499 gold with a
// reviver already owned, gives an empty message instead of either reason.
const BuyCase kBuyCases[] = {
    {"hp potion bought",
     kCellHpPotion,
     500,
     {0, 0, 0, false},
     4,
     PurchaseKind::kBought,
     "You bought the item.",
     0,
     {1, 0, 0, false},
     1,
     {"data_Money=0", "data_HP_Potion_Cnt=1", "flush"}},
    {"mp potion bought",
     kCellMpPotion,
     1200,
     {0, 2, 0, false},
     4,
     PurchaseKind::kBought,
     "You bought the item.",
     700,
     {0, 3, 0, false},
     3,
     {"data_Money=700", "data_MP_Potion_Cnt=3", "flush"}},
    {"bomb bought",
     kCellBomb,
     501,
     {1, 1, 0, false},
     4,
     PurchaseKind::kBought,
     "You bought the item.",
     1,
     {1, 1, 1, false},
     1,
     {"data_Money=1", "data_Bomb_Cnt=1", "flush"}},
    {"one gold short",
     kCellHpPotion,
     499,
     {0, 0, 0, false},
     4,
     PurchaseKind::kNotEnoughGold,
     "Not enough Gold.",
     499,
     {0, 0, 0, false},
     0,
     {"flush"}},
    {"carrying capacity reached",
     kCellMpPotion,
     5000,
     {2, 1, 1, false},
     4,
     PurchaseKind::kConFull,
     "CON is full, Can't buy item more.",
     5000,
     {2, 1, 1, false},
     0,
     {"flush"}},
    {"above capacity counts as full",
     kCellBomb,
     5000,
     {3, 3, 3, false},
     4,
     PurchaseKind::kConFull,
     "CON is full, Can't buy item more.",
     5000,
     {3, 3, 3, false},
     0,
     {"flush"}},
    {"short of gold and full says nothing",
     kCellHpPotion,
     499,
     {4, 0, 0, false},
     4,
     PurchaseKind::kSilent,
     "",
     499,
     {4, 0, 0, false},
     0,
     {"flush"}},
    {"box paid, prize left to the show",
     kCellBox,
     500,
     {0, 0, 0, false},
     4,
     PurchaseKind::kBoxPaid,
     "",
     0,
     {0, 0, 0, false},
     0,
     {"data_Money=0", "flush"}},
    {"box refused when full",
     kCellBox,
     900,
     {0, 4, 0, false},
     4,
     PurchaseKind::kConFull,
     "CON is full, Can't buy item more.",
     900,
     {0, 4, 0, false},
     0,
     {"flush"}},
    {"box short of gold",
     kCellBox,
     100,
     {0, 0, 0, false},
     4,
     PurchaseKind::kNotEnoughGold,
     "Not enough Gold.",
     100,
     {0, 0, 0, false},
     0,
     {"flush"}},
    {"reviver ignores the capacity",
     kCellReviver,
     500,
     {2, 1, 1, false},
     4,
     PurchaseKind::kBought,
     "You bought the item.",
     0,
     {2, 1, 1, true},
     1,
     {"data_Money=0", "data_Reviver_OK=1", "flush"}},
    {"second reviver",
     kCellReviver,
     5000,
     {0, 0, 0, true},
     4,
     PurchaseKind::kOnlyOne,
     "Can't buy more than one",
     5000,
     {0, 0, 0, true},
     0,
     {"flush"}},
    {"second reviver short of gold says nothing",
     kCellReviver,
     499,
     {0, 0, 0, true},
     4,
     PurchaseKind::kSilent,
     "",
     499,
     {0, 0, 0, true},
     0,
     {"flush"}},
    {"reviver short of gold",
     kCellReviver,
     499,
     {0, 0, 0, false},
     4,
     PurchaseKind::kNotEnoughGold,
     "Not enough Gold.",
     499,
     {0, 0, 0, false},
     0,
     {"flush"}},
    {"the banner cell sells nothing",
     9,
     5000,
     {0, 0, 0, false},
     4,
     PurchaseKind::kSilent,
     "",
     5000,
     {0, 0, 0, false},
     0,
     {"flush"}},
};

TEST(BuyGoodTest, PaysWritesAndAnswersAsTheShelfSays) {
  for (const BuyCase& c : kBuyCases) {
    SCOPED_TRACE(c.name);
    Info info;
    info.money = c.money;
    info.hpPotions = c.held.hp;
    info.mpPotions = c.held.mp;
    info.bombs = c.held.bombs;
    info.reviverOwned = c.held.reviver;
    test::MemoryStore memory;
    // A new recorder over a new memory store for each row keeps one purchase's writes out of the
    // next row's list.
    RecordingStore store(memory);

    const Purchase p = BuyGood(c.cell, c.totalCon, info, store);

    EXPECT_EQ(p.kind, c.kind);
    // EXPECT_STREQ compares the characters and treats a null pointer as different from "", so a
    // silent purchase has to return an empty string.
    EXPECT_STREQ(p.message, c.message);
    EXPECT_EQ(p.holds, c.holds);
    EXPECT_EQ(info.money, c.moneyAfter);
    EXPECT_EQ(info.hpPotions, c.heldAfter.hp);
    EXPECT_EQ(info.mpPotions, c.heldAfter.mp);
    EXPECT_EQ(info.bombs, c.heldAfter.bombs);
    EXPECT_EQ(info.reviverOwned, c.heldAfter.reviver);
    EXPECT_EQ(store.writes, c.writes);
  }
}

TEST(ShopGoodsTest, GridHoldsLinesAndTexts) {
  struct GridCase {
    int cell, column, row;
    bool good;
  };
  // Cells are numbered from 1 down columns of three: cell 7 gives column (7 - 1) / 3 + 1 = 3 and
  // row (7 - 1) % 3 + 1 = 1. The first entry names GridCase because a bare braced entry gives the
  // loop no type to deduce.
  for (GridCase g : {GridCase{1, 1, 1, true},
                     {2, 1, 2, true},
                     {4, 2, 1, true},
                     {7, 3, 1, true},
                     {9, 3, 3, false},
                     {10, 4, 1, true},
                     {12, 4, 3, false},
                     {3, 1, 3, false}}) {
    SCOPED_TRACE(g.cell);
    EXPECT_EQ(CellColumn(g.cell), g.column);
    EXPECT_EQ(CellRow(g.cell), g.row);
    EXPECT_EQ(IsGoodCell(g.cell), g.good);
  }
  Info info;
  info.hpPotions = 3;
  info.mpPotions = 5;
  info.bombs = 7;
  info.reviverOwned = true;
  // 3 + 5 + 7; the owned reviver adds nothing.
  EXPECT_EQ(ConsumablesHeld(info), 15);
  EXPECT_EQ(HoldsOf(kCellHpPotion, info), 3);
  EXPECT_EQ(HoldsOf(kCellMpPotion, info), 5);
  EXPECT_EQ(HoldsOf(kCellBomb, info), 7);
  // The owned flag is reported as a count of one.
  EXPECT_EQ(HoldsOf(kCellReviver, info), 1);
  EXPECT_EQ(HoldsText(12), "Count of holds : 12");
  EXPECT_FALSE(GoodAt(kCellBox)->hasHoldsLine);
  EXPECT_STREQ(GoodAt(kCellBox)->description,
               "Scared Tresure Box. The viking is sealed in the box.");
  // The box screen test expects this same x on the box's icon once a bomb has been drawn.
  EXPECT_EQ(GoodAt(kCellBomb)->icon.x, 210);
}

}  // namespace
}  // namespace dd
