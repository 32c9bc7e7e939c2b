/*
 * Plays out single blows between hero and monster and applies their damage. A hero's effect step
 * shows its own sounds and flashes, then calls HeroHitStep, which rolls the hit, shows the notice
 * and hands a landed blow to DamageCalPlayer or DamageCalPlayer02. Those get the damage from the
 * rules, show the number and go on to MonsterDies when the blow kills. The monster's blow goes the
 * other way, through EffectSlash02 and DamageCalMonster. Both directions share the battle record,
 * the two frames and one damage label.
 */
#include "battle/attack_scripts.h"
#include "battle/battle_effects.h"
#include "battle/battle_layout.h"
#include "battle/battle_steps.h"
#include "battle/damage_rules.h"
#include "battle/hit_rules.h"
#include "battle/monster.h"
#include "characters/player_state.h"
#include "dungeon/map_layer.h"
#include "dungeon/walk_services.h"
#include "state/game_sound.h"
#include "state/info.h"

namespace dd {

using namespace battle_layout;

namespace {

// The offset is added to the frame's own position, so the result is in the space of the frame's
// parent. The frame must not be null.
Vec2 Over(const Node* frame, float dx, float dy) {
  return {frame->Position().x + dx, frame->Position().y + dy};
}

// The plain sword stroke: its two sounds and its flash over the hero.
void ShowSlash(Node* battleView, const Node* heroFrame) {
  PlayEffect("se_player_attack1.wav");
  PlayEffect("se_player_hit.wav");
  if (Sprite* slash = PlayEffectOnce(battleView, BattleAnim::kSlash1, Over(heroFrame, 0, 100), 9))
    slash->SetBlendFunc(kAdditiveBlend);
}

// The ninja's stroke: its two sounds and her slash over the hero.
void ShowNinjaSlash(Node* battleView, const Node* heroFrame) {
  PlayEffect("se_player_attack1.wav");
  PlayEffect("se_player_hit.wav");
  PlayEffectOnce(battleView, BattleAnim::kSlash3, Over(heroFrame, 0, 100), 9);
}

}  // namespace

// One label serves the blows of both sides, so the last number's steps are stopped first;
// otherwise its drift and fade would go on acting on the new one. The number climbs to height 800
// over 4 seconds but has faded out after 2.
void MapLayer::ShowDamageNumber(int damage, Vec2 at) {
  if (!damageLabel) return;
  damageLabel->StopAllActions();
  damageLabel->SetString(std::to_string(damage));
  damageLabel->SetPosition(at);
  damageLabel->SetOpacity(255);
  damageLabel->RunAction(Spawn::Create({MoveTo::Create(4.0f, {at.x, 800}), FadeOut::Create(2.0f)}));
}

// Returns kBlowLanded only when the monster took damage and still stands, which is what callers
// test before adding a spark. A miss, a missing node and a blow on a monster that was already down
// all return kBlowMissed.
int MapLayer::HeroHitStep(int bonus, float factor, bool ambushFirst,
                          const std::function<int()>& drawBonus) {
  if (!hero || !monster || !monsterFrame) return kBlowMissed;
  const bool hit = RollHeroHit(WalkRng(), battle, *hero);
  const bool alive = monster->hp > 0;
  // The notice sits at two thirds of the frame's height: a frame 150 high puts it at 100.
  const Vec2 noticeAt{0, monsterFrame->ContentSize().height / 1.5f};
  monsterFrame->RemoveChildByTag(kNoticeTag);
  if (!hit) {
    if (Sprite* n = ShowHitNotice(monsterFrame, NoticeWord::kMiss, noticeAt, 2, 9999))
      n->SetTag(kNoticeTag);
    return kBlowMissed;
  }
  ShakeBackGround(battleView);
  if (Sprite* n =
          ShowHitNotice(monsterFrame, battle.criticalHit ? NoticeWord::kCritical : NoticeWord::kHit,
                        noticeAt, 2, 9999)) {
    n->SetTag(kNoticeTag);
  }
  // A monster already at zero still gets the shake and the notice, but no second round of damage,
  // so MonsterDies is not started again from here.
  if (!alive) return kBlowMissed;
  // The bonus is drawn only now, after the hit roll, so a miss or a fallen monster uses up no
  // random number for it.
  if (drawBonus) bonus = drawBonus();
  if (ambushFirst) {
    DamageCalPlayer02(bonus, factor);
  } else {
    DamageCalPlayer(bonus, factor);
  }
  // The damage call above has changed hp, so this tells a survivor from a kill. A survivor jumps
  // 40 to the side for battle action 2 and 20 otherwise, tilted by 5 degrees, and is put back home
  // after half a second.
  if (monster->hp > 0) {
    const float jump = battle.battleAction == 2 ? 40.0f : 20.0f;
    monsterFrame->RunAction(Sequence::Create({
        RotateTo::Create(0, 5),
        Place::Create({kMonsterHome.x + jump, kMonsterHome.y + 5}),
        DelayTime::Create(0.5f),
        RotateTo::Create(0, 0),
        Place::Create(kMonsterHome),
    }));
    return kBlowLanded;
  }
  monsterFrame->RunAction(
      Sequence::Create({RotateTo::Create(0.1f, 12), RotateTo::Create(0.1f, 0)}));
  return kBlowKilled;
}

// ---- the hero's effect steps: each shows its own look around the shared blow

void MapLayer::EffectSlash(int bonus, float factor) {
  ShowSlash(battleView, heroFrame);
  if (HeroHitStep(bonus, factor, false) == kBlowLanded) EffectHit();
}

// Same look as EffectSlash, but the true flag sends the damage through DamageCalPlayer02, which
// does not call PlayerRepStart while the monster lives.
void MapLayer::EffectAttack01_02(int bonus, float factor) {
  ShowSlash(battleView, heroFrame);
  if (HeroHitStep(bonus, factor, true) == kBlowLanded) EffectHit();
}

void MapLayer::EffectAttack02(int bonus, float factor) {
  PlayEffect("se_player_attack1.wav");
  PlayEffect("se_player_hit.wav");
  // Two bursts of different size lie on the same spot and grow from 0.3 to 0.6 while fading for a
  // quarter second; each removes itself at the end.
  if (monsterFrame) {
    for (const char* file : {"img_eff_attack02(512x512).png", "img_eff_attack02(256x256).png"}) {
      Sprite* burst = battleView->AddChild(Sprite::Create(file), 9);
      burst->SetPosition(Over(monsterFrame, 96, 96));
      burst->SetScale(0.3f);
      burst->RunAction(
          Sequence::Create({Spawn::Create({ScaleTo::Create(0.25f, 0.6f), FadeOut::Create(0.25f)}),
                            RemoveSelf::Create()}));
    }
  }
  if (HeroHitStep(bonus, factor, false) == kBlowLanded) EffectHit02();
}

void MapLayer::EffectAttack03_01(int bonus, float factor) {
  ShowNinjaSlash(battleView, heroFrame);
  if (HeroHitStep(bonus, factor, false) == kBlowLanded) EffectHit();
}

void MapLayer::EffectAttack03_04_Hit(int t) {
  ShowNinjaSlash(battleView, heroFrame);
  // The bonus for shadow t is handed over as a function, so HeroHitStep can draw it after the hit
  // is known; the 0 passed as bonus is then replaced.
  const auto drawBonus = [t] { return ShadowHit(WalkRng(), t).bonus; };
  if (HeroHitStep(0, kShadowFactor, false, drawBonus) == kBlowLanded) EffectHit();
}

void MapLayer::EffectAttack05_01(int bonus, float factor) {
  EffectSlash(bonus, factor);
}

// The result of HeroHitStep is ignored, so the explosion gets no spark on top. The explosion
// stands at a fixed place and shows on a miss too.
void MapLayer::EffectAttack04_01_END(int bonus, float factor) {
  PlayEffect("se_player_hit.wav");
  PlayEffectOnce(battleView, BattleAnim::kExplosion, {350, 420}, 100);
  HeroHitStep(bonus, factor, false);
}

void MapLayer::EffectAttack04_02_END(int bonus, float factor) {
  EffectAttack04_01_END(bonus, factor);
}

void MapLayer::EffectAttack04_03_END(int bonus, float factor) {
  EffectAttack04_01_END(bonus, factor);
}

void MapLayer::EffectAttack04_04_END(int bonus, float factor, float blastScale) {
  PlayEffect("se_player_hit.wav");
  if (Sprite* blast = PlayEffectOnce(battleView, BattleAnim::kExplosion, {350, 420}, 100))
    blast->SetScale(blastScale);
  HeroHitStep(bonus, factor, false);
}

// Warrior, ninja and viking share one spark, turned by 0, 70 and 90 degrees; other characters get
// none.
void MapLayer::EffectHit() {
  if (!heroFrame) return;
  const int who = ActiveCharacter(run, g_Info);
  if (who != kWarrior && who != kNinja && who != kViking) return;
  Sprite* spark = PlayEffectOnce(battleView, BattleAnim::kSwordSpark, Over(heroFrame, 50, 100), 9);
  if (spark && who != kWarrior) spark->SetRotation(who == kNinja ? 70.0f : 90.0f);
}

void MapLayer::EffectHit02() {
  if (!heroFrame) return;
  Sprite* impact = battleView->AddChild(Sprite::Create("img_eff_hit02(256x256).png"), 9);
  impact->SetPosition(Over(heroFrame, 50, 100));
  impact->SetScale(0.1f);
  impact->RunAction(Sequence::Create(
      {Spawn::Create({EaseOut::Create(ScaleTo::Create(0.25f, 1.0f), 4.0f), FadeOut::Create(0.25f)}),
       RemoveSelf::Create()}));
}

void MapLayer::createFlashEff() {
  if (!hero) return;
  const Size size = hero->ContentSize();
  PlayFlash(hero, {size.width * 0.5f, size.height * 0.5f}, 3);
}

// Applies the blow and moves the battle on: a survivor leads to PlayerRepStart, a kill to
// MonsterDies. The boss flag is set before MonsterDies, and GameOver later reads it to decide on
// the boss chest.
void MapLayer::DamageCalPlayer(int bonus, float factor) {
  if (!hero || !monster || !monsterFrame) return;
  const BlowResult blow =
      DealHeroDamage(WalkRng(), battle, *hero, *monster, run.goblinShield, bonus, factor);
  ShowDamageNumber(blow.damage, Over(monsterFrame, 96, 96));
  if (blow.buffEnded && heroFrame) heroFrame->RemoveChildByTag(kAuraTag);
  if (monster->hp > 0) {
    PlayerRepStart();
  } else if (blow.killed) {
    if (blow.bossKilled) run.bossKilled = true;
    MonsterDies();
  }
}

// Differs from DamageCalPlayer in what follows: the aura is not removed and PlayerRepStart is not
// called when the monster survives.
void MapLayer::DamageCalPlayer02(int bonus, float factor) {
  if (!hero || !monster || !monsterFrame) return;
  const BlowResult blow =
      DealAmbushFirstHit(WalkRng(), battle, *hero, *monster, run.goblinShield, bonus, factor);
  ShowDamageNumber(blow.damage, Over(monsterFrame, 96, 96));
  if (blow.killed) {
    if (blow.bossKilled) run.bossKilled = true;
    MonsterDies();
  }
}

// Takes down the notice HeroHitStep has just put up, so a killing blow shows only its number.
// BattleEndNoticeTitle follows 1.1 seconds later, after the 0.1 wait and the 1 second fade.
void MapLayer::MonsterDies() {
  if (!monster || !monsterFrame) return;
  monsterFrame->RemoveChildByTag(kNoticeTag);
  monster->RunAction(Sequence::Create(
      {DelayTime::Create(0.1f), FadeOut::Create(1.0f), Call([this] { BattleEndNoticeTitle(); })}));
}

void MapLayer::EffectSlash02() {
  if (!hero || !monster || !heroFrame || !monsterFrame) return;
  const bool hit = RollMonsterHit(WalkRng(), battle, *monster);
  PlayEffect("se_monster_hit.wav");
  // The hero's recoil runs on a miss as well as on a hit, because its last step calls
  // PlayerRepStart; without it the battle would not be moved on from here. It is started before
  // the early return for a miss.
  heroFrame->RunAction(Sequence::Create({
      RotateTo::Create(0, -5),
      Place::Create({180, 375}),
      DelayTime::Create(0.5f),
      RotateTo::Create(0, 0),
      Place::Create(kHeroHome),
      Call([this] { PlayerRepStart(); }),
  }));
  if (Sprite* slash =
          PlayEffectOnce(battleView, BattleAnim::kSlash2, Over(monsterFrame, 0, 100), 9))
    slash->SetBlendFunc(kAdditiveBlend);
  heroFrame->RemoveChildByTag(kHeroNoticeTag);
  const Vec2 noticeAt{-hero->ContentSize().width * 0.5f, monster->ContentSize().height / 1.5f};
  Sprite* notice =
      ShowHitNotice(heroFrame, hit ? NoticeWord::kHit : NoticeWord::kMiss, noticeAt, 1, 4);
  if (notice) notice->SetTag(kHeroNoticeTag);
  // The swing, its sound and the notice are for both outcomes; only a hit shakes the view and
  // costs health.
  if (!hit) return;
  ShakeBackGround(battleView);
  DamageCalMonster();
}

// The fire is only an extra look; the roll, the recoil and the damage are those of EffectSlash02.
void MapLayer::EffectDragonFire01() {
  PlayEffect("se_fire.wav");
  if (heroFrame) PlayEffectOnce(battleView, BattleAnim::kDragonFire, heroFrame->Position(), 9);
  EffectSlash02();
}

void MapLayer::DamageCalMonster() {
  if (!hero || !monster || !heroFrame) return;
  const int damage = DealMonsterDamage(WalkRng(), battle, *monster, *hero);
  ShowDamageNumber(damage, Over(heroFrame, -96, 150));
}

// A bomb skips HeroHitStep and so cannot miss: it goes straight to DamageCalPlayer with no bonus
// and a factor of 1.
void MapLayer::EffectBomb(Node* bomb) {
  if (bomb) bomb->RemoveFromParent();
  if (!monster || !monsterFrame) return;
  if (Sprite* blast = PlayEffectOnce(battleView, BattleAnim::kExplosion, {350, 420}, 100))
    blast->SetScale(2);
  ShakeBackGround(battleView);
  PlayEffect("se_player_hit.wav");
  DamageCalPlayer(0, 1.0f);
  // The wait runs on the layer, since the bomb node has already been taken out of its parent.
  RunAction(Sequence::Create({DelayTime::Create(0.18f), Call([this] { BattleTurnEnd(); })}));
}

}  // namespace dd
