/*
 * Runs the battle's reels and turns the symbols they stop on into the next step of the fight.
 * BattleCardOpen starts them, and ReelStopHooks, which the pub's spin uses as well, ties them to
 * the stop flag in run and to the rolling sound. Once they settle, BattleStep1 has the code
 * resolved and passes control to the hero's attack, the monster's attack or the coins.
 */
#include "battle/battle_layout.h"
#include "battle/monster.h"
#include "battle/reel_rules.h"
#include "characters/player_state.h"
#include "dungeon/map_layer.h"
#include "dungeon/walk_services.h"
#include "state/game_sound.h"

namespace dd {

using namespace battle_layout;

// Only what happens after the last reel differs between battle and pub, so the caller passes that
// in. The hooks hold this layer's pointer and must not be called after it is gone.
SlotReels::Hooks MapLayer::ReelStopHooks(std::function<void()> onSettled) {
  SlotReels::Hooks hooks;
  hooks.stopRequested = [this] { return run.reelsStopping; };
  hooks.onReelSettling = [this](int reel) {
    PlayEffect("se_stop_roulette.wav");
    // Reels count from 1, so kReelCount is the last one; the sound runs on while the others
    // settle.
    if (reel == kReelCount) {
      StopEffect(diceLoop);
      diceLoop = 0;
    }
  };
  hooks.onSettled = std::move(onSettled);
  return hooks;
}

void MapLayer::BattleCardOpen() {
  if (battleView) battleView->RemoveChildByTag(kSkillMenuTag);
  ReelSymbols symbols;
  symbols.texture = "img_game_slotcard.png";
  // The first cell of reel one is drawn from two symbols, the others from three: a draw of 5 gives
  // 5 % 2 = 1 there and 5 % 3 = 2 elsewhere.
  symbols.spinCell = [](int, bool firstOfReelOne) {
    return static_cast<int>(WalkRng().Next() % (firstOfReelOne ? 2 : 3));
  };
  symbols.finalStrip = [this](int reel) {
    return DrawFinalStrip(WalkRng(), reel, battle.monsterAttackCount);
  };
  reels.Start(stage, std::move(symbols), ReelStopHooks([this] { BattleStep1(); }));
}

// The reels feed and settle themselves; these are the same steps by the names the battle uses.
void MapLayer::BattleSlotAdd01() {
  reels.Feed(1);
}
void MapLayer::BattleSlotAdd02() {
  reels.Feed(2);
}
void MapLayer::BattleSlotAdd03() {
  reels.Feed(3);
}
void MapLayer::BattleSlotStop02() {
  reels.Settle(2);
}
void MapLayer::BattleSlotStop03() {
  reels.Settle(3);
}

// The stop flags are cleared first, or the next spin would find a stop already requested.
// battleAction is reset before ResolveSpin, which works on the same battle state.
void MapLayer::BattleStep1() {
  run.reelsStopping = false;
  reels.ClearStopFlags();
  if (hero) hero->StopAllActions();
  battle.battleAction = 0;
  const SpinResult spin = ResolveSpin(reels.Code(), WalkRng(), battle);
  switch (spin.kind) {
    case OutcomeKind::kHero:
      BeforePlayerAttackProcess();
      break;
    case OutcomeKind::kMonster:
      BeforeMonserAttackProcess();
      break;
    case OutcomeKind::kGold:
      run.coinsDropped = 0;
      run.coinsToDrop = spin.coinsToDrop;
      // Set but not cleared here: a spin without a shower leaves the flag as it was.
      if (spin.coinShower) run.coinShower = true;
      BattleGetMoney();
      break;
  }
}

// Launches one coin and calls itself again 0.03 s later. With coinsToDrop at 3, coins leave at 0,
// 0.03 and 0.06 s and the turn ends at 0.09 s; with 0 it ends at once.
void MapLayer::BattleGetMoney() {
  if (run.coinsDropped >= run.coinsToDrop) {
    // The last coins are still in the air; they land on their own.
    BattleTurnEnd();
    return;
  }
  run.coinsDropped += 1;
  PlayEffect("se_money.wav");
  LaunchCoin();
  RunAction(
      Sequence::Create({DelayTime::Create(0.03f), CallFunc::Create([this] { BattleGetMoney(); })}));
}

// The message appears whether or not the purchase went through; only the sound depends on it.
void MapLayer::BuyChance() {
  const ChanceResult result = TryBuyChance(run.runMoney, run.dungeonLevel, battle.chanceActive);
  if (result.bought) PlayEffect("se_money.wav");
  ShowBattleMessage(result.message, {255, 0, 0}, true);
}

}  // namespace dd
