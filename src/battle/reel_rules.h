#pragma once

#include <string>

#include "battle/combatants.h"
#include "platform/random.h"

namespace dd {

enum ReelSymbol { kSymbolHero = 0, kSymbolMonster = 1, kSymbolGold = 2 };

constexpr int kReelCount = 3;
// After this many monster outcomes the next spin's first reel is forced to the hero.
constexpr int kMonsterOutcomesBeforeMercy = 3;

inline int ReelCode(int r1, int r2, int r3) {
  return 100 * r1 + 10 * r2 + r3;
}

enum class OutcomeKind { kHero, kMonster, kGold };

// What a settled code means before any draw: who acts (battleAction 1..4) or how the gold is
// drawn (amount = draw % goldModulus + 1).
struct ReelOutcome {
  OutcomeKind kind = OutcomeKind::kHero;
  int battleAction = 0;
  int goldModulus = 0;
  bool coinShower = false;
};

// Every code 000..222 whose digits are 0..2; other codes read as the first reel's symbol alone.
ReelOutcome OutcomeForCode(int code);

// The turn that a settled spin starts, with its draws made.
struct SpinResult {
  OutcomeKind kind = OutcomeKind::kHero;
  int battleAction = 0;
  int coinsToDrop = 0;  // gold outcomes only, already doubled by chance
  bool coinShower = false;
};

// Applies a settled code to the battle: battleAction, the monster count and the gold draw.
SpinResult ResolveSpin(int code, Rng& rng, BattleState& battle);

// A final strip: three cells bottom to top, the middle one is the reel's result. The result is
// drawn first, then the two cells around it (which mean nothing). For reel 1 a count of exactly
// three monster outcomes forces the hero symbol without a draw and starts the count afresh.
struct FinalStrip {
  int cells[3] = {};
  int Result() const { return cells[1]; }
};
FinalStrip DrawFinalStrip(Rng& rng, int reel, int& monsterAttackCount);

// A two-cell strip that passes while the reel spins; the very first strip of reel 1 only shows
// the hero or the monster.
struct SpinStrip {
  int cells[2] = {};
};
SpinStrip DrawSpinStrip(Rng& rng, bool firstOfReelOne);

// Chance: doubles the turn for dungeonLevel x 10 gold.
struct ChanceResult {
  bool bought = false;
  int price = 0;
  std::string message;
};
ChanceResult TryBuyChance(int& runMoney, int dungeonLevel, bool& chanceActive);

}  // namespace dd
