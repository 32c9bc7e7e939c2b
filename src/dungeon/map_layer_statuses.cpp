/*
 * Carries battle statuses to the screen: a check hands the hero or monster to a rule function that
 * changes the numbers, then draws words, icons or values from the result. New statuses are laid on
 * the monster after the hero's attack, while its bleeding, poison and lowered attack tick in its
 * own turn. Icons and looping effects are child nodes looked up by tag, which is how a later check
 * updates, keeps or removes what an earlier one put up.
 */
#include "battle/battle_effects.h"
#include "battle/battle_layout.h"
#include "battle/monster.h"
#include "battle/status_display.h"
#include "battle/status_rules.h"
#include "characters/player_state.h"
#include "dungeon/map_layer.h"
#include "dungeon/walk_services.h"
#include "state/info.h"

namespace dd {

using namespace battle_layout;

namespace {

// A status laid on the monster: its word over it and its icon with the turns.
void ShowLaid(MapLayer& layer, const StatusLook& look, int turns) {
  if (!layer.monsterFrame) return;
  ShowStatusNotice(layer.battleView, look.word, StatusWordAt(layer.monsterFrame));
  ShowStatusIcon(layer.monsterFrame->GetChildByTag(kIconHolderTag), look, turns);
}

// A bleeding or poison tick: the icon counts down, the word and the value show, and the
// monster either stays up or falls.
void ShowTick(MapLayer& layer, const StatusLook& look, const TickResult& tick) {
  if (!tick.ticked || !layer.monsterFrame) return;
  ShowLaid(layer, look, tick.turnsLeft);
  Vec2 under = StatusWordAt(layer.monsterFrame);
  under.y -= 40;
  ShowTickValue(layer.battleView, tick.damage, under);
  if (tick.buffEnded && layer.heroFrame) layer.heroFrame->RemoveChildByTag(kAuraTag);
  // HP is read after the tick. At 0 HP without a reported kill neither branch runs, so MonsterDies
  // is not called again from here.
  if (layer.monster->hp > 0) {
    layer.PlayerRepStart();
  } else if (tick.killed) {
    // Set before MonsterDies so that the flag already stands while the death is handled; it is
    // raised here but not lowered.
    if (tick.bossKilled) layer.run.bossKilled = true;
    layer.MonsterDies();
  }
}

AttackContext Attacker(const MapLayer& layer) {
  return {ActiveCharacter(layer.run, g_Info), &g_Info};
}

}  // namespace

// ---- the hero's ticks

void MapLayer::PlayerHealingCheck() {
  // The order matters: the healing tick is taken before the frame is tested, so a missing frame
  // costs only the display.
  if (!hero || !TickHealing(*hero, run.maxHp) || !heroFrame) return;
  ShowStatusNotice(battleView, StatusWord::kHealing, StatusWordAt(heroFrame, 150));
  // The tag lookup keeps one icon on the frame however many ticks follow.
  if (!heroFrame->GetChildByTag(kHealIconTag)) {
    auto icon = MakeStatusIcon(kHealLook.icon);
    icon->SetPosition(kHealLook.at);
    icon->SetScale(kHealLook.scale);
    heroFrame->AddChild(std::move(icon), 1, kHealIconTag);
  }
}

void MapLayer::ShowHideIcon() {
  if (hero && heroFrame) ShowStatusIcon(heroFrame, kHideLook, hero->hideTurns);
}

void MapLayer::PlayerHideCheck() {
  if (!hero) return;
  const HideTick tick = TickHiding(*hero, ActiveCharacter(run, g_Info));
  if (!tick.ticked || !heroFrame) return;
  ShowHideIcon();
  // This comes after ShowHideIcon, so the icon just updated does not outlast the hiding; the hero
  // then fades to full opacity.
  if (tick.reappears) {
    heroFrame->RemoveChildByTag(kHideIconTag);
    hero->RunAction(FadeTo::Create(0.7f, 255));
  }
}

// ---- laying after the hero's attack

void MapLayer::MonsterAddBloodingCheck() {
  if (monster && LayBleeding(battle, Attacker(*this), *monster)) {
    ShowLaid(*this, kBleedLook, monster->bleedTurns);
  }
}

void MapLayer::MonsterAddPoisoningCheck() {
  if (monster && hero && LayPoison(WalkRng(), *hero, *monster)) {
    ShowLaid(*this, kPoisonLook, monster->poisonTurns);
  }
}

void MapLayer::MonsterAddFaintingCheck() {
  if (!monster || !hero) return;
  // Laid on a corpse it changes nothing and shows nothing.
  if (!LayFainting(WalkRng(), battle, Attacker(*this), *hero, *monster) || monster->hp < 1) return;
  ShowLaid(*this, kFaintLook, monster->faintTurns);
  // A second fainting keeps the running loop instead of stacking another. On a 200 × 200 frame it
  // sits at (75, 150), and BeforeMonserAttackProcess removes it once no faint turns are left.
  if (monsterFrame && !monsterFrame->GetChildByTag(kDizzyTag)) {
    auto dizzy = LoopingEffect(BattleAnim::kDizzy);
    dizzy->SetPosition(monsterFrame->ContentSize().width * 0.375f,
                       monsterFrame->ContentSize().height * 0.75f);
    monsterFrame->AddChild(std::move(dizzy), 3, kDizzyTag);
  }
}

void MapLayer::DecreacingMonsterATKCheck() {
  if (monster && LayAttackDown(battle, Attacker(*this), *monster)) {
    ShowLaid(*this, kAtkDownLook, monster->atkDownTurns);
  }
}

// ---- the monster's ticks

void MapLayer::MonsterBloodingCheck() {
  if (monster && hero) ShowTick(*this, kBleedLook, TickBleeding(battle, *hero, *monster));
}

void MapLayer::MonsterPoisoningCheck() {
  if (monster && hero) ShowTick(*this, kPoisonLook, TickPoison(battle, *hero, *monster));
}

void MapLayer::MonsterDecreacingMonsterATKCheck() {
  if (!monster) return;
  // Ticked before the frame is tested, so the icon below gets the new count.
  TickAttackDown(battle, *monster);
  if (monsterFrame) {
    ShowStatusIcon(monsterFrame->GetChildByTag(kIconHolderTag), kAtkDownLook,
                   monster->atkDownTurns);
  }
}

}  // namespace dd
