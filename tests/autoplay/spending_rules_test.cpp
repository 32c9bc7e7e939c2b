// What the autopilot spends its gold on between runs, decided from what the screens show.

#include "autoplay/spending_rules.h"

#include <gtest/gtest.h>

#include "autoplay/autopilot.h"

namespace dd {
namespace {

// Slots 1 and 3 of hired are the monk and the mage. Every other fact keeps its PartyFacts default,
// so a test that depends on potions or the viking sets them itself.
PartyFacts Party(int money, bool monk, bool mage) {
  PartyFacts facts;
  facts.money = money;
  facts.hired[1] = monk;
  facts.hired[3] = mage;
  return facts;
}

TEST(SpendingRules, SavesForTheCheapestColleagueMetAndGoesBackForThem) {
  struct Case {
    const char* what;
    int reached;  // the highest level played
    bool monk, mage;
    int money;
    int newestRow;
    int reserve;    // gold kept back
    int rowToPlay;  // the hub's row started next
  };
  // Levels count from 1 and rows from 0, so going back to level 3 expects row 2 and level 6
  // expects row 5. The mage's pair, 9999 and 10000 gold, shows that holding exactly the price is
  // enough to turn back.
  const Case cases[] = {
      {"no pub with a colleague met yet", 2, false, false, 5000, 1, 0, 1},
      {"the monk met: save 1000 for him", 3, false, false, 800, 2, 1000, 2},
      {"the gold is there: back to level 3", 5, false, false, 1000, 4, 1000, 2},
      {"on level 3 itself: stay", 3, false, false, 1000, 2, 1000, 2},
      {"the monk hired, the mage met", 7, true, false, 9999, 6, 10000, 6},
      {"the mage's gold: back to level 6", 7, true, false, 10000, 6, 10000, 5},
      {"the ninja is too dear to save for", 10, true, true, 200000, 9, 0, 9},
  };
  Strategy strategy;
  for (const Case& c : cases) {
    const PartyFacts facts = Party(c.money, c.monk, c.mage);
    // The reserve stays at 1000 even once the purse holds 1000: it is the hire that ends it, not
    // having the gold.
    EXPECT_EQ(HireReserve(strategy, facts, c.reached), c.reserve) << c.what;
    EXPECT_EQ(RowToPlay(strategy, facts, c.newestRow, false), c.rowToPlay) << c.what;
  }
  Strategy noReplay;
  noReplay.replayForHire = false;
  // The same 1000 gold sends row 4 back to row 2 in the table above; with replayForHire off the
  // newest row stands.
  EXPECT_EQ(RowToPlay(noReplay, Party(1000, false, false), 4, false), 4);
  // With both colleagues hired and no gold, no hire can move the row, so the step from 9 to 8
  // comes from the last argument alone.
  EXPECT_EQ(RowToPlay(strategy, Party(0, true, true), 9, true), 8) << "farming the level before";
}

TEST(SpendingRules, ThePubOnlyWhileAKissRaisesLukOrAHireWaits) {
  struct Case {
    const char* what;
    int level;
    int luk;
    int money;
    bool monk;
    bool spin;
  };
  // Each reason to spin is tested alone: the first case has no gold and the monk already hired, so
  // only LUK 59 counts, while the level 3 cases sit at LUK 60, leaving only the hire.
  const Case cases[] = {
      {"LUK below the cap", 5, 59, 0, true, true},
      {"LUK at the cap", 5, 60, 5000, true, false},
      {"level 3, the monk affordable", 3, 60, 1000, false, true},
      {"level 3, the monk too dear yet", 3, 60, 999, false, false},
      {"level 3, the monk hired", 3, 60, 5000, true, false},
  };
  Strategy strategy;
  for (const Case& c : cases) {
    EXPECT_EQ(PubPrizesCount(strategy, Party(c.money, c.monk, false), c.level, c.luk), c.spin)
        << c.what;
  }
}

TEST(SpendingRules, PotionsUpToWhatTheHeroCarries) {
  struct Case {
    const char* what;
    bool fill;
    int held, conHeld, conMost;
    int wanted;
  };
  // The table asks for 2 HP potions, 1 MP potion and 1 bomb; the party holds the MP potion.
  const Case cases[] = {
      {"the table's count", false, 0, 1, 20, 2},
      {"the count already held", false, 2, 3, 20, 0},
      {"room for 16 once the bomb is counted", true, 2, 3, 20, 16},
      {"a full bag", true, 5, 6, 6, 0},
      {"the count wins over a full bag", true, 0, 6, 6, 2},
      {"the CON line not read", true, 0, 0, 0, 2},
  };
  // The fill case works out as 20 places less 3 held less 1 for the bomb still to buy, which is
  // 16. A full bag gives 0 only when the table's 2 are already held; with none held the answer
  // stays 2. A most of 0 stands for an unread line and falls back to the table's count.
  for (const Case& c : cases) {
    Strategy strategy;
    strategy.fillCon = c.fill;
    PartyFacts facts;
    facts.hpPotions = c.held;
    facts.mpPotions = 1;
    EXPECT_EQ(HpPotionsWanted(strategy, facts, c.conHeld, c.conMost), c.wanted) << c.what;
  }
}

TEST(SpendingRules, TheBoxWhenGoldAllows) {
  struct Case {
    const char* what;
    int money;
    bool viking;
    bool conFull;
    int reserve;
    bool buys;
  };
  // In the last case 20000 less the reserve of 19501 leaves 499, which does not cover the box,
  // although the purse itself is at the mark.
  const Case cases[] = {
      {"at the mark", 20000, false, false, 0, true},
      {"below the mark", 19999, false, false, 0, false},
      {"the viking is out", 50000, true, false, 0, false},
      {"no room for the prize", 50000, false, true, 0, false},
      {"the price eats into the hire's gold", 20000, false, false, 19501, false},
  };
  Strategy strategy;
  for (const Case& c : cases) {
    PartyFacts facts;
    facts.money = c.money;
    facts.hired[4] = c.viking;
    EXPECT_EQ(WantsBox(strategy, facts, c.reserve, c.conFull), c.buys) << c.what;
  }
}

TEST(SpendingRules, IntensifiesTheCapeFirstThenTheCheapestStep) {
  const WornPiece none;
  const auto worn = [](int done, int most) { return WornPiece{true, done, most}; };
  struct Case {
    const char* what;
    WornPiece helmet, armour, shoes, cape;
    int gold, reserve;
    int piece;
  };
  // A step costs 200 x (steps done + 1). The cape at 4 costs 1000 and wins although the others
  // cost 200; at 5 it costs 1200, so the choice falls to the cheapest of 800, 400 and 600, the
  // armour.
  const Case cases[] = {
      {"the cape's step is affordable", worn(0, 5), worn(0, 5), worn(0, 5), worn(4, 9), 1000, 0, 3},
      {"the cape's step is too dear: the cheapest other", worn(3, 5), worn(1, 5), worn(2, 5),
       worn(5, 9), 1000, 0, 1},
      {"armour before helmet before shoes on a tie", worn(1, 5), worn(1, 5), worn(1, 5), none, 400,
       0, 1},
      {"a piece at its most is skipped", worn(0, 5), worn(5, 5), worn(1, 5), worn(3, 3), 1000, 0,
       0},
      {"exactly the price above the reserve", worn(1, 5), none, none, none, 500, 100, 0},
      {"a step would eat into the reserve", worn(1, 5), none, none, none, 499, 100, -1},
      {"nothing worn", none, none, none, none, 100000, 0, -1},
  };
  for (const Case& c : cases) {
    // The result is an index into this array, so its order is part of the contract: helmet 0,
    // armour 1, shoes 2, cape 3, and -1 for no purchase.
    const WornPiece pieces[4] = {c.helmet, c.armour, c.shoes, c.cape};
    EXPECT_EQ(PieceToIntensify(pieces, c.gold, c.reserve), c.piece) << c.what;
  }
  EXPECT_EQ(NextStepPrice(worn(0, 3)), 200);
  EXPECT_EQ(NextStepPrice(worn(2, 3)), 600);
}

}  // namespace
}  // namespace dd
