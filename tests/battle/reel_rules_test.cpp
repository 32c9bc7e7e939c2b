/*
 * Checks how a spin's three symbols become a battle action or gold, how the reel strips are drawn,
 * and how a chance is bought. A code holds one digit per reel, 0 for hero, 1 for monster and 2 for
 * gold; OutcomeForCode classifies it, and ResolveSpin applies the result to the battle and draws
 * the coins. The generator is scripted, so the order and number of draws are checked too.
 */
#include <gtest/gtest.h>

#include "battle/reel_rules.h"

namespace dd {
namespace {

// Two matching digits decide the kind; with three different ones the first digit does, so 102 is a
// monster and 201 is gold. Codes are written without leading zeros, because 022 would be octal 18
// in C++.
struct CodeCase {
  int code;
  OutcomeKind kind;
  int battleAction;
  int goldModulus;
  bool shower;
};

constexpr auto H = OutcomeKind::kHero;
constexpr auto M = OutcomeKind::kMonster;
constexpr auto G = OutcomeKind::kGold;

// All 27 codes.
const CodeCase kCodes[] = {
    {0, H, 2, 0, false},    {1, H, 1, 0, false},   {2, H, 1, 0, false},     {10, H, 1, 0, false},
    {11, M, 3, 0, false},   {12, H, 1, 0, false},  {20, H, 1, 0, false},    {21, H, 1, 0, false},
    {22, G, 0, 5, false},   {100, H, 1, 0, false}, {101, M, 3, 0, false},   {102, M, 3, 0, false},
    {110, M, 3, 0, false},  {111, M, 4, 0, false}, {112, M, 3, 0, false},   {120, M, 3, 0, false},
    {121, M, 3, 0, false},  {122, G, 0, 5, false}, {200, H, 1, 0, false},   {201, G, 0, 5, false},
    {202, G, 0, 5, false},  {210, G, 0, 5, false}, {211, M, 3, 0, false},   {212, G, 0, 5, false},
    {220, G, 0, 20, false}, {221, G, 0, 20, true}, {222, G, 0, 100, false},
};

TEST(ReelOutcome, EveryCode) {
  for (const CodeCase& c : kCodes) {
    ReelOutcome out = OutcomeForCode(c.code);
    SCOPED_TRACE(c.code);
    EXPECT_EQ(out.kind, c.kind);
    EXPECT_EQ(out.battleAction, c.battleAction);
    EXPECT_EQ(out.goldModulus, c.goldModulus);
    EXPECT_EQ(out.coinShower, c.shower);
  }
}

TEST(ReelOutcome, ResolvingCountsMonsterOutcomesAndDrawsOnlyForGold) {
  for (const CodeCase& c : kCodes) {
    BattleState battle;
    // 7 is no valid outcome here, so a code that fails to store its action shows, including gold,
    // which must store 0.
    battle.battleAction = 7;
    battle.monsterAttackCount = 1;
    ScriptedRng rng({12345});
    SpinResult r = ResolveSpin(c.code, rng, battle);
    SCOPED_TRACE(c.code);
    EXPECT_EQ(battle.battleAction, c.battleAction);
    EXPECT_EQ(battle.monsterAttackCount, c.kind == M ? 2 : 1);
    EXPECT_EQ(rng.Used(), c.kind == G ? 1u : 0u);
    if (c.kind == G) {
      // Moduli 5, 20 and 100 give 1, 6 and 46 coins from this draw.
      EXPECT_EQ(r.coinsToDrop, static_cast<int>(12345 % c.goldModulus) + 1);
    }
  }
}

// The 1 is added before doubling: a draw of 0 gives (0 + 1) x 2 = 2 coins.
TEST(ReelOutcome, ChanceDoublesTheGold) {
  struct {
    int code;
    long draw;
    bool chance;
    int coins;
  } cases[] = {
      {222, 99, true, 200}, {222, 0, true, 2},   {222, 99, false, 100},
      {22, 4, true, 10},    {221, 19, true, 40}, {220, 0, false, 1},
  };
  for (auto c : cases) {
    BattleState battle;
    battle.chanceActive = c.chance;
    ScriptedRng rng({c.draw});
    EXPECT_EQ(ResolveSpin(c.code, rng, battle).coinsToDrop, c.coins) << c.code;
  }
}

// Only a count of exactly 3 on reel 1 forces the hero. That resets the count and skips the result
// draw, leaving two draws for the fillers; a count of 4 forces nothing.
TEST(ReelStrips, TheFirstReelIsForcedToTheHeroAfterExactlyThreeMonsterOutcomes) {
  struct {
    int reel;
    int count;
    int result;
    int countAfter;
    std::size_t draws;
  } cases[] = {
      {1, 3, kSymbolHero, 0, 2},    {1, 2, kSymbolMonster, 2, 3}, {1, 4, kSymbolMonster, 4, 3},
      {2, 3, kSymbolMonster, 3, 3}, {3, 3, kSymbolMonster, 3, 3},
  };
  for (auto c : cases) {
    int count = c.count;
    ScriptedRng rng({4, 2, 0});  // result 1 when drawn, then the two filler cells
    FinalStrip strip = DrawFinalStrip(rng, c.reel, count);
    SCOPED_TRACE(::testing::Message() << "reel " << c.reel << " count " << c.count);
    EXPECT_EQ(strip.Result(), c.result);
    EXPECT_EQ(count, c.countAfter);
    EXPECT_EQ(rng.Used(), c.draws);
  }
}

// The first draw goes to the middle cell, 5 % 3 = 2, then 7 and 9 fill the cells on either side.
TEST(ReelStrips, ResultIsDrawnBeforeTheFillerCells) {
  int count = 0;
  ScriptedRng rng({5, 7, 9});
  FinalStrip strip = DrawFinalStrip(rng, 2, count);
  EXPECT_EQ(strip.cells[1], 2);
  EXPECT_EQ(strip.cells[0], 1);
  EXPECT_EQ(strip.cells[2], 0);
}

// The first strip takes draws modulo 2, so 5 gives 1 and gold can't appear; later strips use
// modulo 3, where 5 gives 2.
TEST(ReelStrips, FirstSpinStripOfReelOneShowsNoGold) {
  ScriptedRng rng({5, 4, 5, 5});
  SpinStrip first = DrawSpinStrip(rng, true);
  EXPECT_EQ(first.cells[0], 1);
  EXPECT_EQ(first.cells[1], 0);
  SpinStrip later = DrawSpinStrip(rng, false);
  EXPECT_EQ(later.cells[0], 2);
  EXPECT_EQ(later.cells[1], 2);
}

// The price is 10 gold per level, and exactly 30 is enough at level 3. An active chance is
// reported before money is looked at, so 0 gold still gets the "already" message.
TEST(Chance, PriceMessagesAndState) {
  struct {
    int money;
    int level;
    bool active;
    bool bought;
    int moneyAfter;
    const char* message;
  } cases[] = {
      {30, 3, false, true, 0, "You used chance to get ATK X 2 !!"},
      {29, 3, false, false, 29, "Not enough money, you need 30 gold to use"},
      {500, 3, true, false, 500, "Chance is Activated already"},
      {0, 3, true, false, 0, "Chance is Activated already"},
      {-40, 1, false, false, -40, "Not enough money, you need 10 gold to use"},
  };
  for (auto c : cases) {
    int money = c.money;
    bool active = c.active;
    ChanceResult r = TryBuyChance(money, c.level, active);
    EXPECT_EQ(r.bought, c.bought);
    EXPECT_EQ(money, c.moneyAfter);
    EXPECT_EQ(active, c.active || c.bought);
    EXPECT_EQ(r.message, c.message);
  }
}

}  // namespace
}  // namespace dd
