/*
 * Holds the rules of the pub's slot machine and of hiring, apart from any drawing. A spin is paid
 * with PayPubSpin, the reels are drawn with a symbol count that depends on the level, and
 * ApplyPubSpin turns the final code into a prize. A hiring offer changes nothing by itself;
 * HireColleague carries it out when accepted. The functions keep no state of their own and work on
 * the run, the info and the store they are given.
 */
#include "dungeon/pub_rules.h"

#include <algorithm>

#include "characters/roster.h"
#include "platform/key_value_store.h"
#include "state/data_keys.h"
#include "state/saved_action.h"

namespace dd {

namespace {

// Callers receive pointers into this table, which stay valid for the whole program. Each level
// appears once, so the first match is the only one.
const Colleague kColleagues[] = {
    {3, kMonk, 1000, "Do you want to hire the monk?", "Hired the monk!!"},
    {6, kMage, 10000, "Do you want to hire the mage?", "Hired the mage!!"},
    {9, kNinja, 100000, "Do you want to hire the ninja?", "Hired the ninja!!"},
};

// Above this (of 10000) reels 2 and 3 draw their own symbol instead of taking reel 1's.
constexpr long kFollowBand = 5000;

int SaturatingAdd(int value, int added) {
  const long sum = static_cast<long>(value) + added;
  return static_cast<int>(std::min<long>(sum, 0x7fffffff));
}

}  // namespace

const char* const kPubOfferText = "The taverns were found. Would you like to get into?";
const char* const kSpinNoMoneyText = "Sora : Not enough money ! ; )";
const char* const kHireNoMoneyText = "Not enough money.";

const Colleague* ColleagueOfLevel(int dungeonLevel) {
  for (const Colleague& colleague : kColleagues) {
    if (colleague.level == dungeonLevel) return &colleague;
  }
  return nullptr;
}

bool ColleagueCanShow(int dungeonLevel, const Info& info) {
  const Colleague* colleague = ColleagueOfLevel(dungeonLevel);
  // The null test must come first, as levels without a colleague have no character to look up.
  return colleague && !info.active[colleague->character];
}

// Draws are taken modulo this count, so with 3 the colleague symbol, number 3, can never come up.
// On level 6 it is 4 until the mage is active, then 3.
int PubSymbolCount(int dungeonLevel, const Info& info) {
  return ColleagueCanShow(dungeonLevel, info) ? 4 : 3;
}

FinalStrip DrawPubFinalStrip(Rng& rng, int reel, int firstResult, int symbolCount) {
  FinalStrip strip;
  // Reel 1 skips the roll altogether. For the others a roll of 5000 copies reel 1 and 5001 draws
  // freely, which may still match by chance. The number of draws therefore varies from three to
  // four, and reordering them would change the outcome for a given seed.
  if (reel == 1 || rng.Next() % 10000 > kFollowBand) {
    strip.cells[1] = static_cast<int>(rng.Next() % symbolCount);
  } else {
    strip.cells[1] = firstResult;
  }
  strip.cells[0] = DrawPubSpinCell(rng, symbolCount);
  strip.cells[2] = DrawPubSpinCell(rng, symbolCount);
  return strip;
}

int DrawPubSpinCell(Rng& rng, int symbolCount) {
  return static_cast<int>(rng.Next() % symbolCount);
}

bool PayPubSpin(RunState& run, KeyValueStore& store) {
  // A purse of exactly 10 pays and drops to 0; with 9 nothing is charged or stored.
  if (run.runMoney < kPubSpinPrice) return false;
  run.runMoney -= kPubSpinPrice;
  store.SetInt(keys::Money(), run.runMoney);
  store.Flush();
  return true;
}

// The code reads as three symbol numbers side by side: three barbecues (1) make 111, and three
// beers (0) make plain 0. A mixed code such as 112 wins nothing.
PubOutcome PubOutcomeForCode(int code) {
  switch (code) {
    case 0:
      return PubOutcome::kBeer;
    case 111:
      return PubOutcome::kBarbecue;
    case 222:
      return PubOutcome::kKiss;
    case 333:
      return PubOutcome::kHiringOffer;
    default:
      return PubOutcome::kNothing;
  }
}

PubPrize ApplyPubSpin(int code, int dungeonLevel, int& hp, int& luk, const RunState& run,
                      Info& info, KeyValueStore& store) {
  PubPrize prize;
  prize.outcome = PubOutcomeForCode(code);
  const int first = info.selectedChar;
  switch (prize.outcome) {
    case PubOutcome::kBeer:
      // With 85 HP and a maximum of 100, the heal of 30 reaches 115 and is cut to 100. Nothing is
      // stored for a beer.
      hp = std::min(SaturatingAdd(hp, kBeerHeal), run.maxHp);
      break;
    case PubOutcome::kBarbecue:
      // The hero in play keeps its maximum; the bonus counts from the next hero built.
      if (IsCharacter(first)) {
        // IsCharacter guards the array index, since selectedChar may hold no character.
        info.plusHp[first] = SaturatingAdd(info.plusHp[first], 1);
        store.SetInt(keys::PlusHp(first), info.plusHp[first]);
      }
      store.Flush();
      break;
    case PubOutcome::kKiss:
      // The viking's saved bonus only grows once it has been started elsewhere.
      if (IsCharacter(first) && (first != kViking || info.plusLuk[kViking] > 0)) {
        info.plusLuk[first] = SaturatingAdd(info.plusLuk[first], 1);
        store.SetInt(keys::PlusLuk(first), info.plusLuk[first]);
      }
      // The hero in play gets its point even when the saved bonus was left alone above.
      luk += 1;
      store.Flush();
      break;
    case PubOutcome::kHiringOffer:
      // The outcome falls back to kNothing when nobody can be hired, so a result of kHiringOffer
      // always comes with a non-null colleague.
      if (ColleagueCanShow(dungeonLevel, info)) {
        prize.colleague = ColleagueOfLevel(dungeonLevel);
      } else {
        prize.outcome = PubOutcome::kNothing;
      }
      break;
    case PubOutcome::kNothing:
      break;
  }
  return prize;
}

HireResult HireColleague(int dungeonLevel, RunState& run, Info& info, KeyValueStore& store) {
  HireResult result;
  for (const Colleague& colleague : kColleagues) {
    if (info.money >= colleague.price && dungeonLevel == colleague.level &&
        !info.active[colleague.character]) {
      result.colleague = &colleague;
      break;
    }
  }
  if (!result.colleague) {
    result.text = kHireNoMoneyText;
    return result;
  }
  const Colleague& hired = *result.colleague;
  // Opened before the first change, so that the edits to info and the store below belong to one
  // action.
  SavedAction saving(info, store);
  const int runMoneyBefore = run.runMoney;
  result.hired = true;
  result.text = hired.successText;
  info.money -= hired.price;
  run.runMoney -= hired.price;
  store.SetInt(keys::Money(), run.runMoney);
  // The purse becomes the gold. With info.money at 1200 and a purse of 1150, hiring the monk for
  // 1000 leaves 150 in the purse, the store and info.money.
  info.money = run.runMoney;
  store.SetBool(keys::CharacterActive(hired.character), true);
  info.active[hired.character] = true;
  if (!saving.Commit()) {
    // SavedAction was given info and the store but not the run, so the purse is put back by hand.
    // The result is replaced as a whole, leaving no colleague for the screen to present as hired.
    run.runMoney = runMoneyBefore;
    result = {false, nullptr, saving.NotSavedText()};
  }
  store.Flush();
  return result;
}

}  // namespace dd
