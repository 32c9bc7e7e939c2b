/*
 * Closes a battle and brings a fallen hero or her replacement back into it. After a win, control
 * runs from BattleEndNoticeTitle, which pays the gold and shows the result, through resultWait,
 * which lets touches in, to CloseBattleResult and BattleEnd, which clear the battle screen and
 * return to the walk or the result screen. ReviveHero and SwitchPlayer instead rebuild the hero,
 * animate her entrance and hand the fight on to BattleTurnEnd.
 */
#include "battle/battle_end_rules.h"
#include "battle/battle_layout.h"
#include "battle/battle_steps.h"
#include "battle/battle_title.h"
#include "battle/monster.h"
#include "characters/player_state.h"
#include "dungeon/map_layer.h"
#include "dungeon/run_pictures.h"
#include "dungeon/walk_services.h"
#include "hub/dungeon_progress.h"
#include "platform/key_value_store.h"
#include "platform/services.h"
#include "state/game_sound.h"
#include "state/info.h"
#include "state/saturating.h"

namespace dd {

using namespace battle_layout;

namespace {

// Stretches a bar to full width over two seconds; the height scale goes to 0.5.
void GrowBar(Sprite* bar) {
  if (bar) bar->RunAction(ScaleTo::Create(2.0f, 1.0f, 0.5f));
}

}  // namespace

void MapLayer::BattleEndNoticeTitle() {
  run.coinShower = false;
  run.battleResultShown = true;
  run.bagOpen = false;
  if (bag) bag->SetVisible(false);
  StopMusic();
  PlayEffect("bg_battle_win.mp3");
  if (hero) RestoreAfterVictory(*hero, run.baseAtk, run.baseDef);
  if (battleView) {
    // Stopping the shake midway would leave the view off its place, so it is put back at the
    // origin.
    battleView->StopActionByTag(kMeteorShakeTag);
    battleView->SetPosition(0, 0);
  }
  if (monsterFrame) monsterFrame->SetVisible(false);

  const int gold = VictoryGold(WalkRng(), run.dungeonLevel, StoreInt("data_treasure06_Cnt"),
                               hero ? hero->money : 0, run.bossKilled, g_Info.treasureCount[10]);
  // The gold is booked before the notice appears, so closing the notice has nothing left to pay.
  run.runMoney = SaturatingAdd(run.runMoney, gold);
  run.moneyGained += gold;

  Node* overlay = ShowBattleTitle(this, kVictoryHeadlineY, [this] { resultWait(); });
  auto panel = Sprite::Create("img_battle_result(423x149).png");
  panel->SetAnchorPoint({0, 0});
  panel->SetScale(0.6f);
  panel->SetPosition(33, 140);
  auto amount = Label::Create(std::to_string(gold) + " G", "Arial", 40);
  amount->SetAnchorPoint({0, 0});
  amount->SetPosition(200, 90);
  panel->AddChild(std::move(amount));
  if (run.atGoal) {
    auto treasure = Sprite::Create("img_treasure_illu.png");
    treasure->SetAnchorPoint({0, 0});
    treasure->SetScale(0.2f);
    treasure->SetPosition(200, 20);
    panel->AddChild(std::move(treasure), 100);
  }
  // The panel hangs on the overlay, so removing the overlay in CloseBattleResult takes it away
  // too.
  overlay->AddChild(std::move(panel), 4);
}

void MapLayer::resultWait() {
  run.inBattle = true;
  SetTouchEnabled(true);
}

void MapLayer::CloseBattleResult() {
  // The overlay goes first, because BattleEnd doesn't remove it.
  RemoveChildByTag(kOverlayTag);
  BattleEnd();
}

void MapLayer::BattleEnd() {
  StopMusic();
  StopEffect(torchLoop);
  // The handle is cleared so that a later stop can't refer to a loop that has already ended.
  torchLoop = 0;
  if (progressGroup) progressGroup->SetVisible(true);
  if (actionButton) actionButton->SetVisible(true);
  if (bottomPanel) bottomPanel->SetVisible(true);
  SlotReels::RemoveFinalStrips(stage);
  if (stage) stage->RemoveChildByTag(kReelBackingTag);
  run.inBattle = false;
  run.actionRunning = false;
  // The die is free again; left set, the action button would go on showing a throw under way.
  run.diceBusy = false;
  if (battleView) {
    battleView->SetVisible(false);
    battleView->RemoveChildByTag(kSkillMenuTag);
    battleView->RemoveChildByTag(kMessageTag);
  }
  if (monsterFrame) monsterFrame->RemoveChildByTag(kNoticeTag);
  if (heroFrame) heroFrame->RemoveChildByTag(kHealIconTag);
  if (hero) {
    hero->StopAllActions();
    hero->SetAnchorPoint({0.5f, 0.5f});
    hero->SetVisible(false);
  }
  run.killScore += run.pointsPerKill;
  run.totalScore += run.pointsPerKill;
  // The frame is tested last, so the buff is closed even when there is no frame to take the aura
  // from.
  if (hero && CloseBattleBuff(battle, *hero, hero->hp <= 0) && heroFrame) {
    heroFrame->RemoveChildByTag(kAuraTag);
  }
  // At the goal the method returns before touches are switched on again, since the walk doesn't go
  // on from here.
  if (run.atGoal) {
    if (heroFrame) heroFrame->RemoveChildByTag(kAuraTag);
    // The run end sets the area's clear flag, in one action with everything else the win keeps.
    if (run.bossKilled) GameOver();
    return;
  }
  SetTouchEnabled(true);
}

void MapLayer::ReviveHero() {
  SetTouchEnabled(false);
  run.reviveReady = false;
  GrowBar(hpBar);
  GrowBar(mpBar);
  InitPlayer();
  if (!hero) return;
  // The shown values jump straight to the new hero's.
  run.shownHp = hero->hp;
  run.shownMp = hero->mp;
  hero->SetOpacity(0);
  hero->SetPosition(0, 0);
  hero->SetAnchorPoint({1, 0});
  hero->SetFlipX(false);
  hero->SetVisible(true);
  // She must be transparent before this starts. The turn ends 2.6 seconds later, after the wait
  // and the fade, by which time the bars have finished their two-second growth.
  hero->RunAction(Sequence::Create(
      {DelayTime::Create(0.6f), FadeIn::Create(2.0f), Call([this] { BattleTurnEnd(); })}));
}

// Runs the next step about 1.1 seconds later, once the hero has faded out, or at once when there
// is no hero, so the caller's flow goes on either way. Touches stay off; the next step has to see
// to them.
void MapLayer::HeroFallsThen(std::function<void()> next) {
  SetTouchEnabled(false);
  if (!hero) {
    next();
    return;
  }
  hero->StopAllActions();
  hero->RunAction(
      Sequence::Create({DelayTime::Create(0.1f), FadeOut::Create(1.0f), Call(std::move(next))}));
}

void MapLayer::SwitchPlayer() {
  run.waitingHeroActive = true;
  // The frame starts beyond the left edge and slides to the hero's home in half a second, carrying
  // the new hero with it.
  if (heroFrame) heroFrame->SetPosition(-200, 370);
  InitPlayer();
  if (!hero || !heroFrame) return;
  run.shownHp = hero->hp;
  run.shownMp = hero->mp;
  hero->SetVisible(true);
  hero->SetAnchorPoint({1, 0});
  hero->SetPosition(0, 0);
  hero->SetFlipX(false);
  hero->SetScale(0.75f);
  heroFrame->RunAction(
      Sequence::Create({MoveTo::Create(0.5f, kHeroHome), Call([this] { BattleTurnEnd(); })}));
  GrowBar(hpBar);
  GrowBar(mpBar);
  if (hud) {
    hud->RemoveChildByTag(6);
    const PictureCell cell = HeroThumbnail(g_Info.waitingChar);
    for (const NodePtr& child : hud->Children()) {
      auto* thumb = dynamic_cast<Sprite*>(child.get());
      // The portrait is found by its exact position, so these numbers must match the place where
      // the panel puts it.
      if (thumb && thumb->Position().x == 21 && thumb->Position().y == 24 && !cell.file.empty()) {
        thumb->SetTextureRect(CellRect(cell));
      }
    }
  }
  // The reviver is used up in memory and in the store, and flushed at once so that a restart
  // doesn't bring it back.
  g_Info.reviverOwned = false;
  if (KeyValueStore* store = Platform().store) {
    store->SetBool("data_Reviver_OK", false);
    store->Flush();
  }
}

}  // namespace dd
