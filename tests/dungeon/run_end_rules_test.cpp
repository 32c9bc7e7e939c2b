/*
 * Pins down the pure rules behind the result screen: its figures, score bonus and count-up, the
 * tip, the chest offer, and what its buttons hit and lead to. Each test calls free functions with
 * plain values, so no scene or store is needed. Only the tip consumes randomness, through a
 * scripted generator that also reports how many draws were used.
 */
#include "dungeon/run_end_rules.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "platform/random.h"

namespace dd {
namespace {

TEST(ResultRows, FixedFigureThenKillExploreTotalBestGold) {
  const ResultRows rows = MakeResultRows(600, 2900, 17, 5000, 432);
  // The leading 1000 is not among the arguments. The total passed in is 17, a value unlike its
  // neighbours, so a swapped row would show up.
  const int expected[ResultRows::kCount] = {1000, 600, 2900, 17, 5000, 432};
  for (int i = 0; i < ResultRows::kCount; ++i) EXPECT_EQ(rows.values[i], expected[i]) << i;
  EXPECT_EQ(rows.values[ResultRows::kTotalRow], 17);
}

// The bonus is cut down, not rounded: 50% of 333 is 166.5, which adds 166 and gives 499. A
// negative percent leaves the total alone, and a result beyond the int range stops at INT_MAX.
TEST(ScoreWithBonus, AddsThePercentTruncated) {
  const struct {
    int total, percent, expected;
  } cases[] = {
      {3500, 0, 3500}, {3500, 10, 3850},  {333, 50, 499},     {999, 1, 1008},
      {0, 900, 0},     {4000, -20, 4000}, {5000, 300, 20000}, {INT_MAX / 2, 150, INT_MAX},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ScoreWithBonus(c.total, c.percent), c.expected) << c.total << " +" << c.percent;
  }
}

TEST(NextShownScore, CountsOnePerFrameAndStopsAtTheTotal) {
  int shown = 0;
  int frames = 0;
  // The frame limit ends the loop if the counter stalls or steps past 3500, so a broken rule fails
  // the test instead of hanging it.
  while (shown != 3500 && frames < 10000) {
    const int next = NextShownScore(shown, 3500);
    EXPECT_EQ(next, shown + 1);
    shown = next;
    ++frames;
  }
  EXPECT_EQ(frames, 3500);
  EXPECT_EQ(NextShownScore(3500, 3500), 3500);
  EXPECT_EQ(NextShownScore(0, 0), 0);
  // A counter past the total goes back to it instead of running on.
  EXPECT_EQ(NextShownScore(4000, 3500), 3500);
}

// Draw 13 leaves 2 after division by eleven, 21 leaves 10, and 11 wraps back to the first tip.
TEST(Tips, OneDrawModuloElevenPicksTheText) {
  const struct {
    long draw;
    int tip;
    std::string text;
  } cases[] = {
      {0, 0, "Kill boss monster and the next Lv. dungeon will open."},
      {13, 2, "Your chracter's skill will level up automatically as they gain level."},
      {4, 4, "Purchased items can be used in dungeon. "},
      {21, 10, "Each treasure have unique ability."},
      {11, 0, "Kill boss monster and the next Lv. dungeon will open."},
  };
  for (const auto& c : cases) {
    ScriptedRng rng({c.draw});
    const int tip = DrawTip(rng);
    EXPECT_EQ(tip, c.tip) << c.draw;
    EXPECT_EQ(TipText(tip), c.text);
    EXPECT_EQ(rng.Used(), 1u);
  }
  // An index on either side of the valid range 0 to kTipCount - 1 yields an empty string, not a
  // null pointer.
  EXPECT_STREQ(TipText(-1), "");
  EXPECT_STREQ(TipText(kTipCount), "");
}

// Without a boss kill there is no chest. With one, an open notice blocks the offer on levels 4 and
// 10 but not on level 9, whose treasure takes no bag space.
TEST(BossChestOffered, TreasureOnLevelNineEquipmentOnlyWithRoomInTheBag) {
  const struct {
    bool boss;
    int level;
    bool notice;
    bool offered;
  } cases[] = {
      {false, 4, false, false}, {true, 4, false, true}, {true, 4, true, false},
      {true, 9, false, true},   {true, 9, true, true},  {false, 9, false, false},
      {true, 10, true, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(BossChestOffered(c.boss, c.level, c.notice), c.offered)
        << c.boss << " " << c.level << " " << c.notice;
  }
}

// The far edges belong to the buttons: (86, 46) still hits back and (302, 40) still hits shop. The
// strip between x 86 and 142 hits neither.
TEST(ResultButtonsAt, BackAtTheLowerLeftShopToTheRight) {
  const struct {
    float x, y;
    bool back, shop;
  } cases[] = {
      {0, 0, true, false},      {86, 46, true, false},   {86.5f, 20, false, false},
      {142, 0, false, true},    {302, 40, false, true},  {302, 41, false, false},
      {200, 100, false, false}, {-100, 0, false, false},
  };
  for (const auto& c : cases) {
    const ResultPress press = ResultButtonsAt(c.x, c.y);
    EXPECT_EQ(press.back, c.back) << c.x << "," << c.y;
    EXPECT_EQ(press.shop, c.shop) << c.x << "," << c.y;
  }
}

// The ending needs all three conditions together: level 10, a boss kill, and a game not yet
// cleared. Changing any one of them restores the hub and the shop.
TEST(ResultExits, FirstFinalWinLeadsToTheEndingAndClosesTheShop) {
  const struct {
    int level;
    bool boss, cleared;
    ResultExit back;
    float backFade;
    ResultExit shop;
  } cases[] = {
      {10, true, false, ResultExit::kEnding, 0.1f, ResultExit::kNone},
      {10, true, true, ResultExit::kHub, 1.0f, ResultExit::kShop},
      {10, false, false, ResultExit::kHub, 1.0f, ResultExit::kShop},
      {9, true, false, ResultExit::kHub, 1.0f, ResultExit::kShop},
      {1, false, false, ResultExit::kHub, 1.0f, ResultExit::kShop},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.level << " boss " << c.boss << " clear " << c.cleared);
    const ResultExitChoice back = BackButtonExit(c.level, c.boss, c.cleared);
    EXPECT_EQ(back.to, c.back);
    EXPECT_FLOAT_EQ(back.fadeSeconds, c.backFade);
    const ResultExitChoice shop = ShopButtonExit(c.level, c.boss, c.cleared);
    EXPECT_EQ(shop.to, c.shop);
    // The fade time matters only when the shop button leads somewhere, so it is not checked for
    // kNone.
    if (shop.to == ResultExit::kShop) {
      EXPECT_FLOAT_EQ(shop.fadeSeconds, 0.1f);
    }
  }
}

}  // namespace
}  // namespace dd
