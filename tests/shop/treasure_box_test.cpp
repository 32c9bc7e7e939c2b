/*
 * Checks the treasure box's rules apart from the screen: which prize a draw gives, how the
 * roulette picks its icons and how long it pauses, and what a prize writes. Scripted generators
 * feed exact draws and count how many were used, so a test can tell a redraw from a first hit. The
 * prize tests reach a band through DrawFor, which searches for a draw that lands on the wanted
 * value.
 */
#include "shop/treasure_box.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "hub/memory_store.h"
#include "platform/random.h"
#include "state/info.h"
#include "state/recording_store.h"

namespace dd {
namespace {

using Writes = std::vector<std::string>;

// A draw whose band value is `a`.
long DrawFor(int a) {
  // Tries the draws from 0 up and returns the lowest match.
  for (long r = 0; r <= 10000; ++r) {
    if (BoxBandValue(r) == a) return r;
  }
  // ADD_FAILURE marks the test as failed and carries on. An ASSERT macro would not compile here,
  // because it returns without a value.
  ADD_FAILURE() << "no draw gives " << a;
  return 0;
}

// Each band is tested at its edges. The single values 4000 and 6000 belong to the viking and sit
// between the bands of other prizes, so 3999, 4000 and 4001 give three different prizes.
TEST(TreasureBoxTest, BandEdges) {
  struct BandCase {
    int a;
    int code;  // with the viking still sealed
  };
  for (BandCase b : {BandCase{0, kPrizeHpPotion},
                     {1999, kPrizeHpPotion},
                     {2000, kPrizeMpPotion},
                     {3999, kPrizeMpPotion},
                     {4000, kPrizeViking},
                     {4001, kPrizeBomb},
                     {5999, kPrizeBomb},
                     {6000, kPrizeViking},
                     {6001, kPrizeGold},
                     {9799, kPrizeGold},
                     {9800, kPrizeViking},
                     {9998, kPrizeViking}}) {
    SCOPED_TRACE(b.a);
    ScriptedRng rng({DrawFor(b.a), 41});
    const BoxPrize prize = DrawBoxPrize(rng, false);
    EXPECT_EQ(prize.code, b.code);
    EXPECT_EQ(prize.amount, b.code == kPrizeGold ? 42 : 0);
    // Gold takes a second draw for its amount, 41 giving 42; the other prizes must leave that draw
    // unused.
    EXPECT_EQ(rng.Used(), b.code == kPrizeGold ? 2u : 1u);
  }
}

TEST(TreasureBoxTest, EveryDrawLandsInOneBandWithTheKnownShares) {
  std::map<int, int> counts;
  for (long r = 0; r <= 10000; ++r) {
    ScriptedRng rng({r, 0});
    ++counts[DrawBoxPrize(rng, false).code];
  }
  // The bands cover the 9999 values from 0 to 9998, but there are 10001 draws. The two extra draws
  // land among the HP potions, which makes 2002 of them instead of 2000.
  EXPECT_EQ(counts, (std::map<int, int>{{kPrizeHpPotion, 2002},
                                        {kPrizeMpPotion, 2000},
                                        {kPrizeBomb, 1999},
                                        {kPrizeGold, 3799},
                                        {kPrizeViking, 201}}));
  // The first remainder keeps a large draw in the same place as a small one.
  EXPECT_EQ(BoxBandValue(10001L * 7 + 123), BoxBandValue(123));
}

TEST(TreasureBoxTest, OnceHiredTheVikingsBandPaysOneToAHundredGold) {
  for (int a : {4000, 6000, 9800, 9998}) {
    SCOPED_TRACE(a);
    // The amount is the draw's remainder by 100, plus one: 199 gives 100, and 300 further down
    // gives 1, the two ends of the range.
    ScriptedRng rng({DrawFor(a), 199});
    const BoxPrize prize = DrawBoxPrize(rng, true);
    EXPECT_EQ(prize.code, kPrizeGold);
    EXPECT_EQ(prize.amount, 100);
  }
  ScriptedRng low({DrawFor(9000), 300});
  EXPECT_EQ(DrawBoxPrize(low, true).amount, 1);
}

TEST(TreasureBoxTest, RouletteNeverRepeatsAndShowsTheVikingOnlyWhileSealed) {
  struct RouletteCase {
    const char* name;
    bool hired;
    int last;
    std::vector<long> draws;
    int icon;
    std::size_t used;
  };
  // With the viking sealed there are five icons: after icon 3, draw 3 repeats it, 8 % 5 is 3
  // again, and 4 is taken on the third try. Once she is hired there are four: after icon 1, both 9
  // and 5 give 1, and 4 gives 0. A last icon of -1 means none has been shown.
  const RouletteCase cases[] = {
      {"first step", false, -1, {3}, 3, 1},
      {"redraws the icon shown last", false, 3, {3, 8, 4}, 4, 3},
      {"the viking while sealed", false, 0, {9}, 4, 1},
      {"no viking once hired", true, 1, {9, 5, 4}, 0, 3},
  };
  for (const RouletteCase& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptedRng rng(c.draws);
    EXPECT_EQ(RouletteIcon(rng, c.hired, c.last), c.icon);
    EXPECT_EQ(rng.Used(), c.used);
  }
  float total = 0;
  for (int step = 0; step < kRouletteSteps; ++step) total += RoulettePause(step);
  // The pauses shrink from 0.7 to 0.2 over the first six steps, 2.7 in sum, and nine steps of 0.1
  // bring it to 3.6. The tolerance absorbs the rounding of fifteen float additions.
  EXPECT_NEAR(total, 3.6f, 1e-5f);
  EXPECT_FLOAT_EQ(RoulettePause(0), 0.7f);
  EXPECT_FLOAT_EQ(RoulettePause(5), 0.2f);
  EXPECT_FLOAT_EQ(RoulettePause(6), 0.1f);
}

TEST(TreasureBoxTest, EachPrizeWritesItsKeyThenFlushes) {
  struct PrizeCase {
    BoxPrize prize;
    const char* text;
    Writes writes;
  };
  const PrizeCase cases[] = {
      {{kPrizeHpPotion, 0}, "You got the HP Potion.", {"data_HP_Potion_Cnt=3", "flush"}},
      {{kPrizeMpPotion, 0}, "You got the MP Potion.", {"data_MP_Potion_Cnt=1", "flush"}},
      {{kPrizeBomb, 0}, "You got the Bomb.", {"data_Bomb_Cnt=5", "flush"}},
      {{kPrizeGold, 37}, "You got the 37 money", {"data_Money=137", "flush"}},
      {{kPrizeViking, 0}, "You hired viking", {"data_cha04_Active=1", "data_cha04_Lv=1", "flush"}},
  };
  for (const PrizeCase& c : cases) {
    SCOPED_TRACE(c.text);
    Info info;
    // The starting counts differ from one another, so a prize added to the wrong field shows up.
    info.hpPotions = 2;
    info.bombs = 4;
    info.money = 100;
    test::MemoryStore memory;
    RecordingStore store(memory);
    ApplyBoxPrize(c.prize, info, store);
    EXPECT_EQ(store.writes, c.writes);
    EXPECT_EQ(BoxPrizeText(c.prize), c.text);
    EXPECT_EQ(info.hpPotions, c.prize.code == kPrizeHpPotion ? 3 : 2);
    EXPECT_EQ(info.mpPotions, c.prize.code == kPrizeMpPotion ? 1 : 0);
    EXPECT_EQ(info.bombs, c.prize.code == kPrizeBomb ? 5 : 4);
    // The amount is 0 for prizes other than gold, so one sum fits each case.
    EXPECT_EQ(info.money, 100 + c.prize.amount);
    EXPECT_EQ(info.active[kViking], c.prize.code == kPrizeViking);
    EXPECT_EQ(info.level[kViking], c.prize.code == kPrizeViking ? 1 : 0);
  }
}

}  // namespace
}  // namespace dd
