/*
 * Checks the pub's rules without a screen: how the reels draw their cells, which levels offer a
 * colleague, what a spin costs, what three equal symbols pay and when a hire succeeds. Tables of
 * cases feed scripted draws or plain state into the functions. Where saving matters, a
 * RecordingStore over a MemoryStore keeps the writes as text, so that both their order and the
 * closing flush are compared. Spins change the run's purse and the live HP and LUK, while lasting
 * bonuses go through Info into the store.
 */
#include "dungeon/pub_rules.h"

#include <gtest/gtest.h>

#include <climits>

#include <string>
#include <vector>

#include "platform/memory_store.h"
#include "state/info.h"
#include "state/record_loader.h"
#include "state/recording_store.h"

namespace dd {
namespace {

using Writes = std::vector<std::string>;

// Cells are draws modulo the symbol count: 5, 7, 8 with three symbols give result 2, then 1 above
// and 2 below. Reels 2 and 3 first draw whether to follow reel 1, and do so up to 5000 of 10000.
// At 5000 the result is copied from reel 1; at 5001 the reel draws its own, and 17000 counts as
// 7000.
TEST(PubReels, FinalStripDrawsTheResultFirstThenTheCellsAround) {
  struct Case {
    const char* name;
    int reel;
    // Matters to reels 2 and 3 only; the rows for reel 1 pass 0 as a filler.
    int firstResult;
    int symbolCount;
    std::vector<long> draws;
    FinalStrip expected;
    // Three draws when the reel draws its result directly or follows, four when it first misses
    // the band and then draws its own.
    std::size_t used;
  };
  const Case cases[] = {
      {"reel 1 of three", 1, 0, 3, {5, 7, 8}, {{1, 2, 2}}, 3},
      {"reel 1 with the colleague", 1, 0, 4, {7, 1, 6}, {{1, 3, 2}}, 3},
      {"follows at the top of its band", 2, 2, 3, {5000, 4, 3}, {{1, 2, 0}}, 3},
      {"follows from the bottom", 3, 1, 4, {0, 2, 3}, {{2, 1, 3}}, 3},
      {"draws its own just above the band", 3, 2, 3, {5001, 4, 0, 1}, {{0, 1, 1}}, 4},
      {"own draw can be the colleague", 2, 0, 4, {9999, 7, 4, 5}, {{0, 3, 1}}, 4},
      {"own draw can match by chance", 2, 1, 3, {10000 + 7000, 4, 0, 0}, {{0, 1, 0}}, 4},
  };
  for (const Case& c : cases) {
    ScriptedRng rng(c.draws);
    const FinalStrip strip = DrawPubFinalStrip(rng, c.reel, c.firstResult, c.symbolCount);
    EXPECT_EQ(strip.cells[0], c.expected.cells[0]) << c.name;
    EXPECT_EQ(strip.Result(), c.expected.Result()) << c.name;
    EXPECT_EQ(strip.cells[2], c.expected.cells[2]) << c.name;
    EXPECT_EQ(rng.Used(), c.used) << c.name;
    // No overrun means the strip asked for no more draws than the row supplies.
    EXPECT_EQ(rng.Overruns(), 0u) << c.name;
  }
}

TEST(PubReels, ColleagueShowsOnlyWhereOneIsStillToHire) {
  struct Case {
    int level;
    int hired;  // -1: nobody
    int symbols;
    int colleague;  // -1: none on this level
  };
  // The fourth symbol needs this level's own colleague to be unhired: on level 3 a hired monk
  // brings the count down to 3, but a hired mage leaves it at 4.
  const Case cases[] = {
      {1, -1, 3, -1},       {2, -1, 3, -1},         {3, -1, 4, kMonk}, {3, kMonk, 3, kMonk},
      {3, kMage, 4, kMonk}, {5, -1, 3, -1},         {6, -1, 4, kMage}, {6, kMage, 3, kMage},
      {9, -1, 4, kNinja},   {9, kNinja, 3, kNinja}, {10, -1, 3, -1},   {0, -1, 3, -1},
  };
  for (const Case& c : cases) {
    Info info;
    if (c.hired >= 0) info.active[c.hired] = true;
    EXPECT_EQ(PubSymbolCount(c.level, info), c.symbols) << "level " << c.level;
    // The lookup goes by level alone, so it still names a colleague who has been hired; the symbol
    // count is what takes the hiring into account.
    const Colleague* colleague = ColleagueOfLevel(c.level);
    EXPECT_EQ(colleague ? colleague->character : -1, c.colleague) << "level " << c.level;
  }
}

TEST(PubColleagues, PricesAndTexts) {
  struct Case {
    int level;
    int price;
    const char* offer;
    const char* success;
  };
  const Case cases[] = {
      {3, 1000, "Do you want to hire the monk?", "Hired the monk!!"},
      {6, 10000, "Do you want to hire the mage?", "Hired the mage!!"},
      {9, 100000, "Do you want to hire the ninja?", "Hired the ninja!!"},
  };
  for (const Case& c : cases) {
    const Colleague* colleague = ColleagueOfLevel(c.level);
    // Stops the test on null because the lines below read through the pointer.
    ASSERT_NE(colleague, nullptr) << c.level;
    EXPECT_EQ(colleague->price, c.price);
    EXPECT_STREQ(colleague->offerText, c.offer);
    EXPECT_STREQ(colleague->successText, c.success);
  }
}

TEST(PubSpin, EachSpinCostsTenAndSavesThePurseAtOnce) {
  MemoryStore memory;
  RecordingStore store(memory);
  RunState run;
  run.runMoney = 105;
  Writes expected;
  // Ten spins bring 105 down to 5, each with its own write and flush, so the price is saved even
  // if the run breaks off right after it.
  for (int spin = 1; spin <= 10; ++spin) {
    ASSERT_TRUE(PayPubSpin(run, store)) << spin;
    expected.push_back("data_Money=" + std::to_string(105 - 10 * spin));
    expected.push_back("flush");
  }
  EXPECT_EQ(run.runMoney, 5);
  EXPECT_EQ(store.writes, expected);

  store.writes.clear();
  // 5 gold is less than the price: the purse stays as it is and not even a flush goes out.
  EXPECT_FALSE(PayPubSpin(run, store));
  EXPECT_EQ(run.runMoney, 5);
  EXPECT_TRUE(store.writes.empty());

  run.runMoney = 10;
  EXPECT_TRUE(PayPubSpin(run, store)) << "the last ten gold still pay a spin";
  EXPECT_EQ(run.runMoney, 0);
}

TEST(PubSpin, ThreeEqualSymbolsPay) {
  struct Case {
    const char* name;
    // The three results as decimal digits, first reel first: 110 is 1, 1, 0, and 12 is 0, 1, 2
    // with its leading zero dropped.
    int code;
    int level;
    int selected;
    int startLuk;  // the first hero's saved LUK bonus
    int hp;
    PubOutcome outcome;
    int expectedHp;
    // What the live LUK gains, which can differ from the saved bonus.
    int lukGain;
    Writes writes;
  };
  // Beer writes nothing since it only heals within the run. A kiss for a viking whose bonus is 0
  // raises the live LUK but saves no bonus, leaving a bare flush; from 2 it is saved as 3.
  const Case cases[] = {
      {"beer heals thirty", 0, 1, kWarrior, 0, 100, PubOutcome::kBeer, 130, 0, {}},
      {"beer stops at the maximum", 0, 1, kWarrior, 0, 240, PubOutcome::kBeer, 250, 0, {}},
      {"barbecue raises the saved HP bonus",
       111,
       1,
       kWarrior,
       0,
       100,
       PubOutcome::kBarbecue,
       100,
       0,
       {"data_cha00_Plus_HP=3", "flush"}},
      {"kiss raises the saved LUK bonus",
       222,
       1,
       kNinja,
       4,
       100,
       PubOutcome::kKiss,
       100,
       1,
       {"data_cha02_Plus_Luk=5", "flush"}},
      {"kiss never starts the viking's bonus",
       222,
       1,
       kViking,
       0,
       100,
       PubOutcome::kKiss,
       100,
       1,
       {"flush"}},
      {"kiss grows a started viking bonus",
       222,
       1,
       kViking,
       2,
       100,
       PubOutcome::kKiss,
       100,
       1,
       {"data_cha04_Plus_Luk=3", "flush"}},
      {"faces offer the colleague", 333, 3, kWarrior, 0, 100, PubOutcome::kHiringOffer, 100, 0, {}},
      {"two alike pay nothing", 110, 3, kWarrior, 0, 100, PubOutcome::kNothing, 100, 0, {}},
      {"all different pay nothing", 12, 3, kWarrior, 0, 100, PubOutcome::kNothing, 100, 0, {}},
  };
  for (const Case& c : cases) {
    MemoryStore memory;
    RecordingStore store(memory);
    Info info;
    info.selectedChar = c.selected;
    info.waitingChar = kMage;
    // Makes the barbecue row save 3, which proves that the new bonus is built on the one in Info,
    // as the store starts out empty.
    info.plusHp[kWarrior] = 2;
    info.plusLuk[c.selected] = c.startLuk;
    RunState run;
    // Caps the beer: 240 + 30 would be 270 and ends at 250.
    run.maxHp = 250;
    int hp = c.hp;
    int luk = 7;
    const PubPrize prize = ApplyPubSpin(c.code, c.level, hp, luk, run, info, store);
    EXPECT_EQ(prize.outcome, c.outcome) << c.name;
    EXPECT_EQ(hp, c.expectedHp) << c.name;
    EXPECT_EQ(luk, 7 + c.lukGain) << c.name;
    EXPECT_EQ(store.writes, c.writes) << c.name;
    // The prize carries a colleague only with an offer, and the single row that makes one is on
    // level 3.
    EXPECT_EQ(prize.colleague,
              c.outcome == PubOutcome::kHiringOffer ? ColleagueOfLevel(3) : nullptr)
        << c.name;
  }
}

TEST(PubSpin, BonusesGoToTheFirstHeroEvenWhileTheWaitingOneFights) {
  MemoryStore memory;
  Info info;
  info.selectedChar = kWarrior;
  info.waitingChar = kMage;
  RunState run;
  // The mage is in play, yet both bonuses must go to the selected warrior, saved under cha00;
  // cha03 is the mage's.
  run.waitingHeroActive = true;
  run.maxHp = 180;
  // Well below the maximum of 180, so a barbecue that healed by mistake would show.
  int hp = 120;
  int luk = 3;
  ApplyPubSpin(111, 1, hp, luk, run, info, memory);
  ApplyPubSpin(222, 1, hp, luk, run, info, memory);
  EXPECT_EQ(memory.GetInt("data_cha00_Plus_HP"), 1);
  EXPECT_EQ(memory.GetInt("data_cha00_Plus_Luk"), 1);
  EXPECT_FALSE(memory.Has("data_cha03_Plus_HP"));
  EXPECT_FALSE(memory.Has("data_cha03_Plus_Luk"));
  EXPECT_EQ(info.plusHp[kWarrior], 1);
  EXPECT_EQ(hp, 120) << "the hero in play keeps its HP";
  // The live LUK passed in rises although the fighter is not the hero whose bonus is saved.
  EXPECT_EQ(luk, 4);
}

// Every barbecue won counts through a reload, however large the bonus, and the last stops at the
// top of int.
TEST(PubSpin, TheLastingBonusHasNoCapAndStopsAtTheTopOfInt) {
  struct Case {
    int saved;
    int wins;
    int expected;
  };
  // From INT_MAX - 1 the first win reaches INT_MAX, and the other two must leave it there without
  // overflowing.
  const Case cases[] = {{99999, 2, 100001}, {5000000, 1, 5000001}, {INT_MAX - 1, 3, INT_MAX}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.saved);
    MemoryStore store;
    Info info;
    InitialiseRecord(info, store);
    store.SetInt("data_cha00_Plus_HP", c.saved);
    // Spins add to the bonus held in Info, so the saved value has to be loaded into it before the
    // wins.
    LoadRecord(info, store);
    RunState run;
    run.maxHp = 250;
    int hp = 100;
    int luk = 7;
    for (int i = 0; i < c.wins; ++i) ApplyPubSpin(111, 1, hp, luk, run, info, store);
    // A fresh record shows that loading does not cut the large bonus down either.
    Info reloaded;
    LoadRecord(reloaded, store);
    EXPECT_EQ(store.GetInt("data_cha00_Plus_HP"), c.expected);
    EXPECT_EQ(reloaded.plusHp[kWarrior], c.expected);
  }
}

TEST(PubSpin, ColleagueFacesThatCannotBeHiredPayNothing) {
  MemoryStore memory;
  Info info;
  info.active[kMonk] = true;
  RunState run;
  int hp = 1;
  int luk = 1;
  // Level 3 has a monk but he is already hired, and level 5 has no colleague at all; both end as a
  // spin without a prize.
  EXPECT_EQ(ApplyPubSpin(333, 3, hp, luk, run, info, memory).outcome, PubOutcome::kNothing);
  EXPECT_EQ(ApplyPubSpin(333, 5, hp, luk, run, info, memory).outcome, PubOutcome::kNothing);
  EXPECT_EQ(memory.Flushes(), 0);
}

// The price is compared with the gold in Info, which spins leave alone, but paid out of the run's
// purse; Info then takes over the purse's new value. So 999 brought in is refused even with 5000
// in the purse, and 1000 brought in still hires with 990 left, ending at -10.
TEST(PubHire, PriceAgainstTheGoldBroughtIn) {
  struct Case {
    const char* name;
    int level;
    int money;
    int runMoney;
    int hiredBefore;  // -1: nobody
    bool hired;
    int character;
    // The gold in Info afterwards: the purse less the price after a hire, the old amount after a
    // refusal.
    int moneyAfter;
    const char* text;
    // A hire writes the gold, then the colleague's flag, and flushes once for both; a refusal
    // writes nothing.
    Writes writes;
  };
  const Case cases[] = {
      {"monk",
       3,
       1000,
       1250,
       -1,
       true,
       kMonk,
       250,
       "Hired the monk!!",
       {"data_Money=250", "data_cha01_Active=1", "flush"}},
      {"mage",
       6,
       12000,
       10000,
       -1,
       true,
       kMage,
       0,
       "Hired the mage!!",
       {"data_Money=0", "data_cha03_Active=1", "flush"}},
      {"ninja",
       9,
       100000,
       100030,
       -1,
       true,
       kNinja,
       30,
       "Hired the ninja!!",
       {"data_Money=30", "data_cha02_Active=1", "flush"}},
      {"battle gold does not count", 3, 999, 5000, -1, false, -1, 999, "Not enough money.", {}},
      {"spins can leave the purse below zero",
       3,
       1000,
       990,
       -1,
       true,
       kMonk,
       -10,
       "Hired the monk!!",
       {"data_Money=-10", "data_cha01_Active=1", "flush"}},
      {"no second monk", 3, 50000, 50000, kMonk, false, -1, 50000, "Not enough money.", {}},
      {"no colleague on this level",
       5,
       500000,
       500000,
       -1,
       false,
       -1,
       500000,
       "Not enough money.",
       {}},
      {"the monk only in his own pub", 6, 9999, 9999, -1, false, -1, 9999, "Not enough money.", {}},
  };
  for (const Case& c : cases) {
    MemoryStore memory;
    RecordingStore store(memory);
    Info info;
    info.money = c.money;
    if (c.hiredBefore >= 0) info.active[c.hiredBefore] = true;
    RunState run;
    run.runMoney = c.runMoney;
    const HireResult result = HireColleague(c.level, run, info, store);
    EXPECT_EQ(result.hired, c.hired) << c.name;
    EXPECT_EQ(result.colleague ? result.colleague->character : -1, c.character) << c.name;
    EXPECT_EQ(result.text, c.text) << c.name;
    EXPECT_EQ(store.writes, c.writes) << c.name;
    EXPECT_EQ(info.money, c.moneyAfter) << c.name;
    EXPECT_EQ(run.runMoney, c.hired ? c.moneyAfter : c.runMoney) << c.name;
    // Without a hire the expected character is -1, which must not be used as an index.
    if (c.hired) {
      EXPECT_TRUE(info.active[c.character]) << c.name;
    }
  }
}

}  // namespace
}  // namespace dd
