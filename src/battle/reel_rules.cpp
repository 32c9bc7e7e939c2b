/*
 * Turns reel symbols into battle results. The strip functions draw the symbols, and ResolveSpin
 * reads the settled code through OutcomeForCode, updates the battle and draws the gold. All
 * lasting state belongs to the caller. The monster count rises in ResolveSpin and is reset in
 * DrawFinalStrip, so both must work on the same counter for the mercy rule to hold.
 */
#include "battle/reel_rules.h"

#include "platform/text_format.h"

namespace dd {

ReelOutcome OutcomeForCode(int code) {
  int r1 = code / 100 % 10;
  int r2 = code / 10 % 10;
  int r3 = code % 10;
  ReelOutcome out;
  if (r1 == r2 && r2 == r3) {
    switch (r1) {
      case kSymbolHero:
        out.kind = OutcomeKind::kHero;
        out.battleAction = 2;
        return out;
      case kSymbolMonster:
        out.kind = OutcomeKind::kMonster;
        out.battleAction = 4;
        return out;
      default:
        out.kind = OutcomeKind::kGold;
        out.goldModulus = 100;
        return out;
    }
  }
  // Two of a kind win; three different symbols leave it to the first reel.
  int winner = (r2 == r3) ? r2 : r1;
  // Equal second and third reels decide; otherwise the first does, which also covers its own
  // pairs: 122 gives gold, 121 the monster and 012 the hero.
  switch (winner) {
    case kSymbolHero:
      out.kind = OutcomeKind::kHero;
      out.battleAction = 1;
      break;
    case kSymbolMonster:
      out.kind = OutcomeKind::kMonster;
      out.battleAction = 3;
      break;
    default:
      out.kind = OutcomeKind::kGold;
      // Gold on the first two reels pays more; with a monster on the third it also showers.
      if (code == 220 || code == 221) {
        out.goldModulus = 20;
        out.coinShower = code == 221;
      } else {
        out.goldModulus = 5;
      }
      break;
  }
  return out;
}

SpinResult ResolveSpin(int code, Rng& rng, BattleState& battle) {
  ReelOutcome outcome = OutcomeForCode(code);
  SpinResult result;
  result.kind = outcome.kind;
  battle.battleAction = outcome.battleAction;
  result.battleAction = outcome.battleAction;
  if (outcome.kind == OutcomeKind::kMonster) ++battle.monsterAttackCount;
  if (outcome.kind == OutcomeKind::kGold) {
    // Other outcomes take no draw. With modulus 20 a draw of 37 gives 18 coins, or 36 while chance
    // is active.
    int amount = static_cast<int>(rng.Next() % outcome.goldModulus) + 1;
    result.coinsToDrop = battle.chanceActive ? amount * 2 : amount;
    result.coinShower = outcome.coinShower;
  }
  return result;
}

FinalStrip DrawFinalStrip(Rng& rng, int reel, int& monsterAttackCount) {
  FinalStrip strip;
  // A forced hero can still lose to a pair on the other reels: 0, 2, 2 is a gold outcome.
  if (reel == 1 && monsterAttackCount == kMonsterOutcomesBeforeMercy) {
    strip.cells[1] = kSymbolHero;
    monsterAttackCount = 0;
  } else {
    strip.cells[1] = static_cast<int>(rng.Next() % 3);
  }
  strip.cells[0] = static_cast<int>(rng.Next() % 3);
  strip.cells[2] = static_cast<int>(rng.Next() % 3);
  return strip;
}

SpinStrip DrawSpinStrip(Rng& rng, bool firstOfReelOne) {
  // Modulus 2 leaves out gold, whose symbol is 2.
  long modulus = firstOfReelOne ? 2 : 3;
  SpinStrip strip;
  strip.cells[0] = static_cast<int>(rng.Next() % modulus);
  strip.cells[1] = static_cast<int>(rng.Next() % modulus);
  return strip;
}

ChanceResult TryBuyChance(int& runMoney, int dungeonLevel, bool& chanceActive) {
  ChanceResult result;
  result.price = dungeonLevel * 10;
  // At dungeon level 3 the price is 30. If chance is already active nothing is charged, and that
  // message wins even when the money is short.
  if (runMoney >= result.price && !chanceActive) {
    chanceActive = true;
    runMoney -= result.price;
    result.bought = true;
    result.message = "You used chance to get ATK X 2 !!";
  } else if (chanceActive) {
    result.message = "Chance is Activated already";
  } else {
    result.message = FormatText("Not enough money, you need %d gold to use", result.price);
  }
  return result;
}

}  // namespace dd
