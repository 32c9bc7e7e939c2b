/*
 * Runs a battle turn as timed sequences on the run screen. The hero's turn ticks healing and
 * hiding, then attacks; once the attack is over, new statuses are laid on the monster and the turn
 * ends. The monster's turn ticks bleeding and poison, attacks unless the plan skips it, ticks
 * hiding and ends the same way. The status rules change the shared hero, monster and battle
 * records, and the methods here show the outcome as notices, icons and values. Pauses are worked
 * out before a sequence starts, so they reflect the records as they stood then.
 */
#include "battle/battle_effects.h"
#include "battle/battle_end_rules.h"
#include "battle/battle_layout.h"
#include "battle/hit_rules.h"
#include "battle/monster.h"
#include "battle/monster_table.h"
#include "battle/status_rules.h"
#include "characters/player_state.h"
#include "dungeon/map_layer.h"
#include "dungeon/walk_services.h"
#include "state/game_sound.h"
#include "state/info.h"

namespace dd {

using namespace battle_layout;

namespace {

// One beat, in seconds, between status notices; the plans' weights multiply it, so a weight of 0
// drops the pause.
constexpr float kPause = 0.6f;

// Local to this file. battle/battle_steps.h declares the same two helpers in dd, so including it
// here as well would make the unqualified calls ambiguous.
ActionPtr Call(std::function<void()> f) {
  return CallFunc::Create(std::move(f));
}
ActionPtr Wait(float seconds) {
  return DelayTime::Create(seconds);
}

// A counter icon: the picture with its turns written on it, replaced when it exists.
void ShowIcon(Node* holder, int tag, StatusIcon icon, Vec2 at, int turns, float scale = 1) {
  if (!holder) return;
  // A counter that has run out takes its icon away, so callers can pass the remaining turns
  // without testing for zero.
  if (turns < 1) {
    holder->RemoveChildByTag(tag);
    return;
  }
  // An icon already on the holder is kept and only its number changes; position and scale count
  // just when it is first made.
  auto* shown = holder->GetChildByTag<Sprite>(tag);
  if (!shown) {
    auto sprite = MakeStatusIcon(icon);
    sprite->SetPosition(at);
    sprite->SetScale(scale);
    auto counter = AtlasLabel::Create("", "font_no_common.png", 16, 20, '/');
    counter->SetPosition(15, 0);
    sprite->AddChild(std::move(counter), 1, 1);
    shown = holder->AddChild(std::move(sprite), 1, tag);
  }
  if (auto* counter = shown->GetChildByTag<AtlasLabel>(1))
    counter->SetString(std::to_string(turns));
}

}  // namespace

void MapLayer::BeforePlayerAttackProcess() {
  // Rolled ahead of the ticks and the attack, so the whole turn works with one critical draw;
  // without a hero the rate is 0.
  battle.criticalHit = RollCritical(WalkRng(), hero ? hero->hitRate : 0);
  // Read before the sequence starts, because the ticks inside it may change these fields. A hero
  // with neither status goes on to the attack without a pause.
  const float healWait = hero && hero->heal != 0 ? kPause : 0;
  const float hideWait = hero && hero->hideTurns != 0 ? kPause : 0;
  RunAction(
      Sequence::Create({Wait(healWait), Call([this] { PlayerHealingCheck(); }), Wait(hideWait),
                        Call([this] { PlayerHideCheck(); }), Call([this] { PlayerAttack(); })}));
}

void MapLayer::AfterPlayerAttackProcess() {
  const int who = ActiveCharacter(run, g_Info);
  // Needs both a hero and a monster, as they are dereferenced unchecked. The plan is made before
  // the checks below run, and each pause follows its own check so that one notice is seen before
  // the next appears.
  const LayingPauses p = PlanLayingPauses(battle, who, *hero, *monster);
  RunAction(Sequence::Create({
      Call([this] { MonsterAddBloodingCheck(); }),
      Wait(kPause * static_cast<float>(p.afterBleeding)),
      Call([this] { MonsterAddPoisoningCheck(); }),
      Wait(kPause * static_cast<float>(p.afterPoison)),
      Call([this] { MonsterAddFaintingCheck(); }),
      Wait(kPause * static_cast<float>(p.afterFainting)),
      Call([this] { DecreacingMonsterATKCheck(); }),
      Wait(kPause * static_cast<float>(p.afterAttackDown)),
      Call([this] { BattleTurnEnd(); }),
  }));
}

void MapLayer::BeforeMonserAttackProcess() {
  if (monsterFrame) monsterFrame->RemoveChildByTag(kNoticeTag);
  // Decides between attacking and skipping before bleeding and poison tick, so a monster that dies
  // from a tick is still on the path chosen here; MonsterAttack copes with that.
  const MonsterTurnPlan plan = PlanMonsterTurn(*hero, *monster);
  const float bleedWait = kPause * static_cast<float>(plan.bleedWeight);
  const float poisonWait = kPause * static_cast<float>(plan.poisonWeight);
  if (plan.attacks) {
    RunAction(Sequence::Create({
        Call([this] { MonsterBloodingCheck(); }),
        Wait(bleedWait),
        Call([this] { MonsterPoisoningCheck(); }),
        Wait(poisonWait),
        Call([this] { MonsterAttack(); }),
        Wait(0.5f),
        Call([this] {
          // The hide check and turn end are started first, then the attack-down counter drops. The
          // skipped turn below does not count it down, so in this method attack-down wears off
          // only on turns the monster attacks.
          AfterMonsterAttackProcess();
          MonsterDecreacingMonsterATKCheck();
        }),
    }));
    return;
  }
  // A fainted monster shows its remaining turns instead of attacking. At 0 turns ShowIcon removes
  // the counter, and the dizzy animation has to be taken down separately.
  if (plan.faintSkip && monsterFrame) {
    ShowStatusNotice(battleView, StatusWord::kFainted,
                     {350, monsterFrame->Position().y + monsterFrame->ContentSize().height / 1.5f});
    Node* holder = monsterFrame->GetChildByTag(kIconHolderTag);
    ShowIcon(holder, kFaintIconTag, StatusIcon::kFainting, {93, -31}, plan.faintTurnsLeft);
    if (plan.faintTurnsLeft < 1) monsterFrame->RemoveChildByTag(kDizzyTag);
  }
  // Here the pauses come before the ticks, unlike in the attacking turn, so the faint notice has
  // time to show first.
  RunAction(Sequence::Create({
      Wait(bleedWait),
      Call([this] { MonsterBloodingCheck(); }),
      Wait(poisonWait),
      Call([this] { MonsterPoisoningCheck(); }),
      Call([this] { AfterMonsterAttackProcess(); }),
  }));
}

void MapLayer::MonsterAttack() {
  // Bleeding or poison earlier in the same sequence may have killed the monster. Only the attack
  // is dropped then; the sequence still goes on to the end of the turn.
  if (!monster || !monsterFrame || monster->hp < 1) return;
  const bool fire = UsesFireAttack(run.dungeonLevel, monster->kind);
  const ActionPtr& attack = fire ? monsterFireAttack : monsterSlashAttack;
  if (attack) monsterFrame->RunAction(attack);
}

void MapLayer::AfterMonsterAttackProcess() {
  const float hideWait = hero && hero->hideTurns != 0 ? kPause : 0;
  RunAction(Sequence::Create(
      {Wait(hideWait), Call([this] { PlayerHideCheck(); }), Call([this] { BattleTurnEnd(); })}));
}

void MapLayer::BattleTurnEnd() {
  if (!hero) return;
  // EndTurn clears the turn's values and picks the rescue; the code below only carries out its
  // answer. A missing monster counts as one with 0 HP.
  const TurnEnd end = EndTurn(battle, hero->hp, monster ? monster->hp : 0, run.reviveReady,
                              g_Info.reviverOwned, g_Info.waitingChar);
  if (end.restartIdle) PlayerRepStart();
  run.actionRunning = false;
  if (end.enableTouches) SetTouchEnabled(true);
  switch (end.rescue) {
    case Rescue::kRevive:
      ReviveHero();
      break;
    case Rescue::kSwitch:
      // The switch and the game over are handed to HeroFallsThen as callbacks, while a revive
      // starts at once.
      HeroFallsThen([this] { SwitchPlayer(); });
      break;
    case Rescue::kDeath:
      HeroFallsThen([this] {
        BattleEnd();
        GameOver();
      });
      break;
    case Rescue::kNone:
      break;
  }
}

void MapLayer::ShakeTarget() {
  if (!hero) return;
  // Only a monster action (3..5) that did not miss shakes the hero; otherwise the hero's idle
  // animation is asked for again.
  const bool landed =
      battle.battleAction >= 3 && battle.battleAction <= 5 && battle.attackResult != kMonsterMissed;
  if (!landed) {
    PlayerRepStart();
    return;
  }
  if (hero->hp <= 0) return;
  // The swing is 2..11 pixels. With 5 and a hero at (200, 370) the moves go to (195, 375) and
  // (205, 365), twice over, and the last one returns to the starting point so the hero does not
  // drift.
  const float c = static_cast<float>(WalkRng().Next() % 10 + 2);
  const Vec2 at = hero->Position();
  hero->RunAction(Sequence::Create({
      MoveTo::Create(0.1f, {at.x - c, at.y + c}),
      MoveTo::Create(0.1f, {at.x + c, at.y - c}),
      MoveTo::Create(0.1f, {at.x - c, at.y + c}),
      MoveTo::Create(0.1f, {at.x + c, at.y - c}),
      MoveTo::Create(0.1f, at),
  }));
}

// ---- the hero's ticks

void MapLayer::PlayerHealingCheck() {
  // The tick happens inside this condition, so the healing counts even when there is no hero frame
  // to show it on.
  if (!hero || !TickHealing(*hero, run.maxHp)) return;
  if (heroFrame) {
    ShowStatusNotice(battleView, StatusWord::kHealing,
                     {150, heroFrame->Position().y + heroFrame->ContentSize().height / 1.5f});
    if (!heroFrame->GetChildByTag(kHealIconTag)) {
      auto icon = MakeStatusIcon(StatusIcon::kHealing);
      icon->SetPosition(-62, -31);
      icon->SetScale(0.75f);
      heroFrame->AddChild(std::move(icon), 1, kHealIconTag);
    }
  }
}

void MapLayer::ShowHideIcon() {
  if (hero && heroFrame) {
    ShowIcon(heroFrame, kHideIconTag, StatusIcon::kHiding, {-124, -31}, hero->hideTurns, 0.75f);
  }
}

void MapLayer::PlayerHideCheck() {
  if (!hero) return;
  const HideTick tick = TickHiding(*hero, ActiveCharacter(run, g_Info));
  if (!tick.ticked || !heroFrame) return;
  ShowHideIcon();
  // Hiding is over: the icon goes and the hero's picture fades back to full opacity.
  if (tick.reappears) {
    heroFrame->RemoveChildByTag(kHideIconTag);
    hero->RunAction(FadeTo::Create(0.7f, 255));
  }
}

// ---- laying after the hero's attack

void MapLayer::MonsterAddBloodingCheck() {
  if (!monster) return;
  const AttackContext who{ActiveCharacter(run, g_Info), &g_Info};
  // The rule runs before the frame is tested, so the status is laid on the record even with
  // nothing to draw on. The other laying checks keep this order too.
  if (!LayBleeding(battle, who, *monster) || !monsterFrame) return;
  ShowStatusNotice(battleView, StatusWord::kBleeding,
                   {350, monsterFrame->Position().y + monsterFrame->ContentSize().height / 1.5f});
  // Each status has its own x in the icon holder, 0 for bleeding, 31 for poison, 93 for fainting
  // and 124 for attack-down, so they can show side by side. The tick methods must use the same
  // places.
  ShowIcon(monsterFrame->GetChildByTag(kIconHolderTag), kBleedIconTag, StatusIcon::kBleeding,
           {0, -31}, monster->bleedTurns);
}

void MapLayer::MonsterAddPoisoningCheck() {
  if (!monster || !hero) return;
  if (!LayPoison(WalkRng(), *hero, *monster) || !monsterFrame) return;
  ShowStatusNotice(battleView, StatusWord::kPoisoned,
                   {350, monsterFrame->Position().y + monsterFrame->ContentSize().height / 1.5f});
  ShowIcon(monsterFrame->GetChildByTag(kIconHolderTag), kPoisonIconTag, StatusIcon::kPoison,
           {31, -31}, monster->poisonTurns);
}

void MapLayer::MonsterAddFaintingCheck() {
  if (!monster || !hero) return;
  const AttackContext who{ActiveCharacter(run, g_Info), &g_Info};
  if (!LayFainting(WalkRng(), battle, who, *hero, *monster) || !monsterFrame) return;
  if (monster->hp < 1) return;  // laid on a corpse: nothing to show
  ShowStatusNotice(battleView, StatusWord::kFainted,
                   {350, monsterFrame->Position().y + monsterFrame->ContentSize().height / 1.5f});
  ShowIcon(monsterFrame->GetChildByTag(kIconHolderTag), kFaintIconTag, StatusIcon::kFainting,
           {93, -31}, monster->faintTurns);
  // Fainting laid again on a dizzy monster must not stack a second looping sprite; the tag finds
  // the one already there.
  if (!monsterFrame->GetChildByTag(kDizzyTag)) {
    auto dizzy = LoopingEffect(BattleAnim::kDizzy);
    dizzy->SetPosition(monsterFrame->ContentSize().width * 0.375f,
                       monsterFrame->ContentSize().height * 0.75f);
    monsterFrame->AddChild(std::move(dizzy), 3, kDizzyTag);
  }
}

void MapLayer::DecreacingMonsterATKCheck() {
  if (!monster) return;
  const AttackContext who{ActiveCharacter(run, g_Info), &g_Info};
  if (!LayAttackDown(battle, who, *monster) || !monsterFrame) return;
  ShowStatusNotice(battleView, StatusWord::kAttackDown,
                   {350, monsterFrame->Position().y + monsterFrame->ContentSize().height / 1.5f});
  ShowIcon(monsterFrame->GetChildByTag(kIconHolderTag), kAtkDownIconTag, StatusIcon::kAttackDown,
           {124, -31}, monster->atkDownTurns);
}

// ---- the monster's ticks

void MapLayer::MonsterBloodingCheck() {
  if (!monster || !hero) return;
  // Takes the damage off the record first; what follows only shows it and reacts to the outcome.
  const TickResult tick = TickBleeding(battle, *hero, *monster);
  if (!tick.ticked || !monsterFrame) return;
  ShowIcon(monsterFrame->GetChildByTag(kIconHolderTag), kBleedIconTag, StatusIcon::kBleeding,
           {0, -31}, tick.turnsLeft);
  ShowStatusNotice(battleView, StatusWord::kBleeding,
                   {350, monsterFrame->Position().y + monsterFrame->ContentSize().height / 1.5f});
  // The value sits 40 below its word: for a frame at y 370 that is 300 high, the word is at 570
  // and the number at 530.
  ShowTickValue(battleView, tick.damage,
                {350, monsterFrame->Position().y + monsterFrame->ContentSize().height / 1.5f - 40});
  if (tick.buffEnded && heroFrame) heroFrame->RemoveChildByTag(kAuraTag);
  // A survivor leads back to the hero's idle animation. A death is handled only when this very
  // tick caused it, so MonsterDies does not run again for a monster already dead. The boss flag is
  // set first, so it is in place when MonsterDies runs.
  if (monster->hp > 0) {
    PlayerRepStart();
  } else if (tick.killed) {
    if (tick.bossKilled) run.bossKilled = true;
    MonsterDies();
  }
}

void MapLayer::MonsterPoisoningCheck() {
  if (!monster || !hero) return;
  // Runs after the bleeding tick in both turn sequences, so the monster may already have no HP
  // here; the killed flag then decides whether a death is still to be started.
  const TickResult tick = TickPoison(battle, *hero, *monster);
  if (!tick.ticked || !monsterFrame) return;
  ShowIcon(monsterFrame->GetChildByTag(kIconHolderTag), kPoisonIconTag, StatusIcon::kPoison,
           {31, -31}, tick.turnsLeft);
  ShowStatusNotice(battleView, StatusWord::kPoisoned,
                   {350, monsterFrame->Position().y + monsterFrame->ContentSize().height / 1.5f});
  ShowTickValue(battleView, tick.damage,
                {350, monsterFrame->Position().y + monsterFrame->ContentSize().height / 1.5f - 40});
  if (tick.buffEnded && heroFrame) heroFrame->RemoveChildByTag(kAuraTag);
  if (monster->hp > 0) {
    PlayerRepStart();
  } else if (tick.killed) {
    if (tick.bossKilled) run.bossKilled = true;
    MonsterDies();
  }
}

void MapLayer::MonsterDecreacingMonsterATKCheck() {
  if (!monster) return;
  // Counts down after the monster's attack has been started, and the icon is then redrawn from the
  // record, disappearing when no turns are left.
  TickAttackDown(battle, *monster);
  if (monsterFrame) {
    ShowIcon(monsterFrame->GetChildByTag(kIconHolderTag), kAtkDownIconTag, StatusIcon::kAttackDown,
             {124, -31}, monster->atkDownTurns);
  }
}

}  // namespace dd
