#pragma once

#include <string>

#include "battle/reel_rules.h"
#include "dungeon/run_state.h"
#include "platform/random.h"
#include "state/info.h"

namespace dd {

class KeyValueStore;

// The pub's reel symbols; the colleague only ever shows on a level that still has one to hire.
enum PubSymbol { kPubBeer = 0, kPubBarbecue = 1, kPubKiss = 2, kPubColleague = 3 };

constexpr int kPubSpinPrice = 10;
constexpr int kBeerHeal = 30;

// A character the pub of one dungeon level can hire for good.
struct Colleague {
  int level;
  int character;
  int price;
  const char* offerText;
  const char* successText;
};

// The colleague of a level; null on the levels without one.
const Colleague* ColleagueOfLevel(int dungeonLevel);
// The colleague of the level is still to be hired, so its face is on the reels.
bool ColleagueCanShow(int dungeonLevel, const Info& info);
// 3, or 4 where the colleague can show.
int PubSymbolCount(int dungeonLevel, const Info& info);

// A reel's settling strip, result first: reel 1 draws its symbol; reels 2 and 3 each take
// reel 1's unless a draw of 10000 comes out above 5000, when they draw their own. Then come the
// two cells around the result, which mean nothing.
FinalStrip DrawPubFinalStrip(Rng& rng, int reel, int firstResult, int symbolCount);
// A passing cell while the reels spin.
int DrawPubSpinCell(Rng& rng, int symbolCount);

// Pays one spin from the run's purse and saves the purse at once. False, with nothing charged,
// when the purse holds less than a spin.
bool PayPubSpin(RunState& run, KeyValueStore& store);

enum class PubOutcome { kNothing, kBeer, kBarbecue, kKiss, kHiringOffer };
PubOutcome PubOutcomeForCode(int code);

// What a settled spin gave, for the screen to show.
struct PubPrize {
  PubOutcome outcome = PubOutcome::kNothing;
  // The hiring offer of the run's level (kHiringOffer only).
  const Colleague* colleague = nullptr;
};

// Applies three equal symbols: the beer heals the hero in play up to maxHp; the barbecue and the
// kiss raise the bonuses of the party's first hero (selectedChar) for good, the kiss also the LUK
// of the hero in play. The store is flushed after a bonus.
PubPrize ApplyPubSpin(int code, int dungeonLevel, int& hp, int& luk, const RunState& run,
                      Info& info, KeyValueStore& store);

// The answer to a hiring offer. The price is set against the gold the run started with plus
// its chest gold (info.money) alone: what the run's battles paid does not count, and a run whose
// spins cost more than its battles paid leaves the purse, and so the saved gold, below zero.
// A hire takes the price from both, saves the purse as the gold and the colleague's flag, then
// flushes.
struct HireResult {
  bool hired = false;
  const Colleague* colleague = nullptr;
  std::string text;
};
HireResult HireColleague(int dungeonLevel, RunState& run, Info& info, KeyValueStore& store);

// The texts of the pub's notices.
extern const char* const kPubOfferText;
extern const char* const kSpinNoMoneyText;
extern const char* const kHireNoMoneyText;

}  // namespace dd
