/*
 * Runs a battle round as timed action sequences. The hero's half goes from
 * BeforePlayerAttackProcess through healing and hiding to PlayerAttack, then
 * AfterPlayerAttackProcess lays statuses on the monster; the monster's half ticks its bleeding and
 * poison, attacks unless the plan says otherwise, and passes through AfterMonsterAttackProcess.
 * Both halves finish in BattleTurnEnd, which picks between carrying on, a rescue and death. Pauses
 * are worked out before a sequence starts, while its checks read hero, monster and battle when
 * their step comes.
 */
#include "battle/battle_effects.h"
#include "battle/battle_end_rules.h"
#include "battle/battle_layout.h"
#include "battle/battle_steps.h"
#include "battle/hit_rules.h"
#include "battle/monster.h"
#include "battle/monster_table.h"
#include "battle/status_display.h"
#include "battle/status_rules.h"
#include "characters/player_state.h"
#include "dungeon/map_layer.h"
#include "dungeon/walk_services.h"
#include "state/game_sound.h"
#include "state/info.h"

namespace dd {

using namespace battle_layout;

namespace {

// Seconds one status word is given; plans scale it by a weight, so a weight of 2 waits 1.2 s and a
// weight of 0 does not wait.
constexpr float kPause = 0.6f;

}  // namespace

void MapLayer::BeforePlayerAttackProcess() {
  // Rolled before any wait, so the result is settled by the time PlayerAttack runs; with no hero
  // the rate is 0.
  battle.criticalHit = RollCritical(WalkRng(), hero ? hero->hitRate : 0);
  const float healWait = hero && hero->heal != 0 ? kPause : 0;
  const float hideWait = hero && hero->hideTurns != 0 ? kPause : 0;
  RunAction(
      Sequence::Create({Wait(healWait), Call([this] { PlayerHealingCheck(); }), Wait(hideWait),
                        Call([this] { PlayerHideCheck(); }), Call([this] { PlayerAttack(); })}));
}

void MapLayer::AfterPlayerAttackProcess() {
  const int who = ActiveCharacter(run, g_Info);
  // Needs both hero and monster to exist. The pauses are planned before any status is laid,
  // because the sequence takes fixed durations.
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
  const MonsterTurnPlan plan = PlanMonsterTurn(*hero, *monster);
  const float bleedWait = kPause * static_cast<float>(plan.bleedWeight);
  const float poisonWait = kPause * static_cast<float>(plan.poisonWeight);
  // A monster killed by its own bleeding or poison still reaches the attack step, where
  // MonsterAttack sees its HP below 1 and does nothing.
  if (plan.attacks) {
    RunAction(Sequence::Create({
        Call([this] { MonsterBloodingCheck(); }),
        Wait(bleedWait),
        Call([this] { MonsterPoisoningCheck(); }),
        Wait(poisonWait),
        Call([this] { MonsterAttack(); }),
        Wait(0.5f),
        Call([this] {
          // This only queues the closing sequence. The lowered attack ticks on this path and not
          // on the one below, so a turn without an attack does not use it up.
          AfterMonsterAttackProcess();
          MonsterDecreacingMonsterATKCheck();
        }),
    }));
    return;
  }
  if (plan.faintSkip && monsterFrame) {
    ShowStatusNotice(battleView, StatusWord::kFainted, StatusWordAt(monsterFrame));
    ShowStatusIcon(monsterFrame->GetChildByTag(kIconHolderTag), kFaintLook, plan.faintTurnsLeft);
    if (plan.faintTurnsLeft < 1) monsterFrame->RemoveChildByTag(kDizzyTag);
  }
  // The waits stand before the ticks here, so that a fainted word shown just above has its time
  // before the next word.
  RunAction(Sequence::Create({
      Wait(bleedWait),
      Call([this] { MonsterBloodingCheck(); }),
      Wait(poisonWait),
      Call([this] { MonsterPoisoningCheck(); }),
      Call([this] { AfterMonsterAttackProcess(); }),
  }));
}

void MapLayer::MonsterAttack() {
  if (!monster || !monsterFrame || monster->hp < 1) return;
  const bool fire = UsesFireAttack(run.dungeonLevel, monster->kind);
  const ActionPtr& attack = fire ? monsterFireAttack : monsterSlashAttack;
  if (attack) monsterFrame->RunAction(attack);
}

void MapLayer::AfterMonsterAttackProcess() {
  // Hiding is checked here as well as before the hero's attack, so both halves of a round reach
  // PlayerHideCheck.
  const float hideWait = hero && hero->hideTurns != 0 ? kPause : 0;
  RunAction(Sequence::Create(
      {Wait(hideWait), Call([this] { PlayerHideCheck(); }), Call([this] { BattleTurnEnd(); })}));
}

void MapLayer::BattleTurnEnd() {
  if (!hero) return;
  // A monster already gone counts as one with 0 HP.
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
      HeroFallsThen([this] { SwitchPlayer(); });
      break;
    case Rescue::kDeath:
      HeroFallsThen([this] {
        // A hero who came in at 0 HP can still land the killing blow: its victory window is up
        // by now, and it goes with the battle rather than closing it again over the results.
        if (run.battleResultShown) {
          RemoveChildByTag(kOverlayTag);
          run.battleResultShown = false;
        }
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
  const bool landed =
      battle.battleAction >= 3 && battle.battleAction <= 5 && battle.attackResult != kMonsterMissed;
  if (!landed) {
    PlayerRepStart();
    return;
  }
  // A hero at 0 HP neither shakes nor goes back to idling; BattleTurnEnd decides what becomes of
  // him.
  if (hero->hp <= 0) return;
  // The swing is 2 to 11 points: a draw of 17 gives 9, so a hero at (100, 50) moves between (91,
  // 59) and (109, 41). The last move returns to the starting point, so repeated hits do not make
  // him drift.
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

}  // namespace dd
