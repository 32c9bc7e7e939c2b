/*
 * Turns touches on the map screen into run state in two phases. TouchBegan mostly tests areas,
 * enlarges the button under the finger and sets a pressed flag; TouchEnded acts on those flags,
 * clears them and restores the button size. Open panels, a waiting chest and a coin shower swallow
 * the touch before any button is tested. Both phases share the flags in run, so a flag set on
 * press has to be consumed on release.
 */
#include "dungeon/map_layer.h"
#include "dungeon/touch_areas.h"
#include "state/game_sound.h"

namespace dd {

namespace {

bool In(const TouchArea& area, Vec2 p) {
  return area.Contains(p.x, p.y);
}

// Where the hero frame stands when it is not in the middle of an attack move.
constexpr int kHeroHomeX = 200;

}  // namespace

void MapLayer::ScaleButton(Node* node, float scale) {
  if (node) node->RunAction(ScaleTo::Create(0.1f, scale));
}

// The hunchback and the waiting chest are tried first, because the early return below would
// otherwise keep the chest from being touched.
bool MapLayer::TouchBegan(Vec2 p) {
  TouchHunchback(p);
  if (run.chestWaiting && In(kChestArea, p)) ChestTouched();
  if (run.resultShown) ResultTouchBegan(p);
  if (run.battleResultShown) {
    CloseBattleResult();
    run.battleResultTouched = true;
    StopAllEffects();
  }
  if (run.resultShown || run.chestWaiting || run.battleResultShown || run.popupOpen ||
      run.coinShower) {
    return true;
  }

  // The cast drops the fraction, so an x of 200.6 still counts as home while 199.9 does not.
  const bool heroAtHome = heroFrame && static_cast<int>(heroFrame->Position().x) == kHeroHomeX;
  if (In(kHeroArea, p) && run.inBattle && !run.reelsStopping && heroAtHome && !run.actionRunning &&
      !run.bagOpen) {
    HeroTouched();
  }
  if (In(kActionArea, p) && !run.inBattle && !run.resultShown && !run.bagOpen) {
    if (!run.inPub) {
      ScaleButton(actionButton, 1.1f);
      run.diceButtonPressed = true;
    } else {
      PubActionTouched();
    }
  }
  if (run.inPub && In(kLeftArea, p) && !run.actionRunning && !run.popupOpen) PubExitTouched();
  // Stopping the reels uses the same area as starting them. The start sets actionRunning, so a
  // touch on spinning reels sets reelStopPressed here and fails the battle button test further
  // down.
  if (run.reelsSpinning && In(kActionArea, p)) {
    if (battleView) {
      battleView->RemoveChildByTag(5);
      ScaleButton(battleView->GetChildByTag(0), 1.1f);
    }
    run.reelStopPressed = true;
  }
  if (run.inBattle && In(kLeftArea, p) && !run.actionRunning) {
    if (battleView) ScaleButton(battleView->GetChildByTag(2), 1.1f);
    run.chanceButtonPressed = true;
  }
  if (run.inBattle && In(kActionArea, p) && !run.actionRunning) {
    if (battleView) ScaleButton(battleView->GetChildByTag(0), 1.1f);
    run.battleButtonPressed = true;
  }
  if (In(kBagArea, p) && !run.actionRunning) {
    ScaleButton(bagButton, 1.1f);
    run.bagButtonPressed = true;
  }
  return true;
}

void MapLayer::TouchMoved(Vec2) {}

// The release point is ignored: a finger that slid off its button still triggers it.
void MapLayer::TouchEnded(Vec2) {
  if (run.resultShopPressed) ResultShopReleased();
  // battleResultTouched ties the release to a press made on the result, so lifting a finger that
  // was already down when the result appeared does not dismiss it.
  if (run.battleResultShown && run.battleResultTouched) {
    run.battleResultShown = false;
    run.battleResultTouched = false;
  }
  if (run.diceButtonPressed) {
    ThrowDice();
    if (Sprite* front = FrontMap()) front->SetScale(1);
    ScaleButton(actionButton, 1);
    run.diceButtonPressed = false;
    run.diceBusy = true;
    SetTouchEnabled(false);
  }
  if (run.battleButtonPressed) {
    if (battleView) ScaleButton(battleView->GetChildByTag(0), 1);
    run.battleButtonPressed = false;
    // From here the next press in the action area means stop, since reelsSpinning is set and
    // actionRunning blocks a second start.
    run.reelsSpinning = true;
    BattleCardOpen();
    run.actionRunning = true;
    diceLoop = PlayEffect("se_dice.wav", true);
    // The flag and the node's visibility change together; an open bag would also keep blocking the
    // hero and dice touches.
    run.bagOpen = false;
    if (bag) bag->SetVisible(false);
  }
  if (run.chanceButtonPressed) {
    if (battleView) ScaleButton(battleView->GetChildByTag(2), 1);
    run.chanceButtonPressed = false;
    BuyChance();
  }
  if (run.reelStopPressed) {
    if (run.inBattle && battleView) ScaleButton(battleView->GetChildByTag(0), 1);
    if (run.inPub) ScaleButton(actionButton, 1);
    // Touches go off while the reels settle, and reelsStopping also keeps the hero from being
    // touched meanwhile.
    SetTouchEnabled(false);
    run.reelsStopping = true;
    run.reelsSpinning = false;
    run.reelStopPressed = false;
  }
  if (run.resultBackPressed) ResultBackReleased();
  if (run.bagButtonPressed) {
    ScaleButton(bagButton, 1);
    run.bagButtonPressed = false;
    run.bagOpen = !run.bagOpen;
    if (bag) bag->SetVisible(run.bagOpen);
    if (battleView) battleView->RemoveChildByTag(3);
  }
  if (run.pubSpinPressed) PubSpinReleased();
  if (run.pubExitPressed) PubExitReleased();
}

}  // namespace dd
