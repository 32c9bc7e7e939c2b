/*
 * Decides what gold is spent on, from the strategy and the facts passed in; nothing is remembered
 * between calls. ColleagueToHire is the base of the hiring rules: the reserve, the pub and the
 * choice of row all start from its answer. The box and intensification rules take a reserve as an
 * argument and keep that much gold untouched.
 */
#include "autoplay/spending_rules.h"

#include <algorithm>

#include "autoplay/autopilot.h"
#include "dungeon/pub_rules.h"

namespace dd {
namespace {

constexpr int kBoxPrice = 500;
constexpr int kTheViking = 4;
constexpr int kStepPrice = 200;

}  // namespace

int ColleagueToHire(const Strategy& strategy, const PartyFacts& facts, int reached) {
  if (!strategy.takeHires) return 0;
  for (int level = 1; level <= reached; ++level) {
    const Colleague* colleague = ColleagueOfLevel(level);
    if (!colleague || facts.hired[colleague->character]) continue;
    // The first unhired colleague settles it: one too dear gives 0, and higher levels are not
    // tried.
    return colleague->price <= strategy.saveForHireUpTo ? level : 0;
  }
  return 0;
}

int HireReserve(const Strategy& strategy, const PartyFacts& facts, int reached) {
  const int level = ColleagueToHire(strategy, facts, reached);
  return level > 0 ? ColleagueOfLevel(level)->price : 0;
}

// `level` must be 1 or more, since 0 is ColleagueToHire's answer for none.
bool PubPrizesCount(const Strategy& strategy, const PartyFacts& facts, int level, int luk) {
  if (luk < strategy.pubWhileLukBelow) return true;
  return ColleagueToHire(strategy, facts, level) == level &&
         facts.money >= ColleagueOfLevel(level)->price;
}

int RowToPlay(const Strategy& strategy, const PartyFacts& facts, int newestRow, bool farming) {
  const int hire = ColleagueToHire(strategy, facts, newestRow + 1);
  // Rows count from 0 and levels from 1. With newestRow 4, an affordable colleague of level 3
  // gives row 2; one of level 5 is on the newest row already, so farming decides between 3 and 4.
  if (strategy.replayForHire && hire > 0 && hire - 1 < newestRow &&
      facts.money >= ColleagueOfLevel(hire)->price) {
    return hire - 1;
  }
  return farming && newestRow > 0 ? newestRow - 1 : newestRow;
}

int HpPotionsWanted(const Strategy& strategy, const PartyFacts& facts, int conHeld, int conMost) {
  const int counted = std::max(0, strategy.hpPotions - facts.hpPotions);
  if (!strategy.fillCon) return counted;
  const int othersWanted =
      std::max(0, strategy.mpPotions - facts.mpPotions) + std::max(0, strategy.bombs - facts.bombs);
  // With 12 of 20 CON held and 3 other items wanted, 5 potions fit. The strategy's own count wins
  // when it is larger, even beyond the room left.
  return std::max(counted, conMost - conHeld - othersWanted);
}

bool WantsBox(const Strategy& strategy, const PartyFacts& facts, int reserve, bool conFull) {
  // A mark of 0 or less turns box buying off.
  if (strategy.boxAboveGold <= 0 || facts.hired[kTheViking] || conFull) return false;
  return facts.money >= strategy.boxAboveGold && facts.money - kBoxPrice >= reserve;
}

int NextStepPrice(const WornPiece& piece) {
  // An untouched piece costs 200, one with two steps done 600.
  return (piece.done + 1) * kStepPrice;
}

int PieceToIntensify(const WornPiece (&pieces)[4], int gold, int reserve) {
  constexpr int kCape = 3;
  constexpr int kOthers[3] = {1, 0, 2};
  const auto affordable = [&](int kind) {
    const WornPiece& piece = pieces[kind];
    return piece.worn && piece.done < piece.most && gold - NextStepPrice(piece) >= reserve;
  };
  if (affordable(kCape)) return kCape;
  int best = -1;
  for (int kind : kOthers) {
    if (!affordable(kind)) continue;
    // The strict comparison keeps the earlier kind of kOthers on a tie. With armour at 600 and
    // helmet and shoes at 400, the helmet is taken.
    if (best < 0 || NextStepPrice(pieces[kind]) < NextStepPrice(pieces[best])) best = kind;
  }
  return best;
}

}  // namespace dd
