#pragma once

#include "autoplay/strategy.h"

namespace dd {

struct PartyFacts;

// How the autopilot weighs what gold buys between runs, from what the screens show: the purse,
// the hires, the level it is playing, the CON line of the shop and the item panels.

// The cheapest colleague still to hire whose pub the hero has reached (levels up to `reached`)
// and no dearer than the strategy saves for: its level, 0 for none.
int ColleagueToHire(const Strategy& strategy, const PartyFacts& facts, int reached);
// The gold kept back for that colleague; 0 for none.
int HireReserve(const Strategy& strategy, const PartyFacts& facts, int reached);

// Whether the pub's reels are worth a spin: a kiss still raises LUK (`luk` below the strategy's
// mark), or the colleague of this level can be hired with the gold held.
bool PubPrizesCount(const Strategy& strategy, const PartyFacts& facts, int level, int luk);

// The hub's row (level − 1) to start: the newest open level, the level before it while farming,
// or the level of the colleague to hire once the gold for them is there.
int RowToPlay(const Strategy& strategy, const PartyFacts& facts, int newestRow, bool farming);

// How many more HP potions to buy: the strategy's count, or with fillCon whatever room the shop's
// "CON : held/most" leaves once the MP potions and bombs it still wants are counted.
int HpPotionsWanted(const Strategy& strategy, const PartyFacts& facts, int conHeld, int conMost);

// Whether to open the sacred box now: the viking still sealed, room to carry its prize, and the
// purse at the strategy's mark with the box's price left over the gold kept back.
bool WantsBox(const Strategy& strategy, const PartyFacts& facts, int reserve, bool conFull);

// One worn slot as its item panel shows it: "done/most" intensification steps.
struct WornPiece {
  bool worn = false;
  int done = 0;
  int most = 0;
};

// Kinds: 0 helmet, 1 armour, 2 shoes, 3 cape. The piece to intensify with the gold above
// `reserve` (steps cost 200 more each time): the cape while it can, as a step carries one more
// potion; else the cheapest next step, armour and helmet (2 DEF) before shoes (20 HP) on a tie.
// -1 for none.
int PieceToIntensify(const WornPiece (&pieces)[4], int gold, int reserve);
int NextStepPrice(const WornPiece& piece);

}  // namespace dd
