/*
 * Offers the hero's skills in battle and plays the attack that follows. A touch on the hero opens
 * a menu, and a pick goes through SkillSelect to ChooseSkill, which decides on the shared battle
 * state, the hero and the coin counters. PlayerAttack reads battle.attackType and the active
 * character and builds timed actions from them. A blow leads on to AfterPlayerAttackProcess, while
 * the two skills without a blow end the turn directly. The meteors borrow the run's coin counters
 * to count themselves.
 */
#include "battle/attack_scripts.h"
#include "battle/battle_effects.h"
#include "battle/battle_layout.h"
#include "battle/battle_steps.h"
#include "battle/monster.h"
#include "battle/skill_icons.h"
#include "battle/skill_rules.h"
#include "characters/player_state.h"
#include "dungeon/map_layer.h"
#include "dungeon/walk_services.h"
#include "state/game_sound.h"
#include "state/info.h"

namespace dd {

using namespace battle_layout;

// Both kinds of message appear at the same place. A fading one carries no tag and removes itself
// after 1 s, so several can overlap; a lasting one stays until something removes kMessageTag.
void MapLayer::ShowBattleMessage(const std::string& text, Color3B color, bool fades) {
  if (!battleView) return;
  // A fading message stands on its own; a lasting one replaces the message label (tag 5).
  if (!fades) battleView->RemoveChildByTag(kMessageTag);
  auto label = Label::Create(text, "", 16);
  label->SetAnchorPoint({0, 0});
  label->SetPosition(kMessageAt);
  label->SetColor(color);
  if (fades) {
    Label* shown = battleView->AddChild(std::move(label), 9999);
    shown->RunAction(Sequence::Create({FadeOut::Create(1.0f), RemoveSelf::Create()}));
  } else {
    battleView->AddChild(std::move(label), 100, kMessageTag);
  }
}

// Opens the skill menu above the hero. The old menu and message go first, so repeated touches do
// not pile up menus. While any fury is active the hero takes no orders, and a message appears
// instead.
void MapLayer::HeroTouched() {
  if (!battleView || !heroFrame) return;
  battleView->RemoveChildByTag(kMessageTag);
  battleView->RemoveChildByTag(kSkillMenuTag);
  if (AnyFury(battle)) {
    ShowBattleMessage(kOutOfControlText, {255, 255, 0}, false);
    return;
  }
  const int who = ActiveCharacter(run, g_Info);
  // The character number is checked before it is used as an index; outside the range the level
  // counts as 0.
  const int level = who >= 0 && who < kCharacterCount ? g_Info.level[who] : 0;
  auto menu = Menu::Create();
  for (int skill = 1; skill <= 3; ++skill) {
    MenuCallback pick;
    // A skill not yet offered at this level keeps its place in the menu, but touching it only
    // explains that it is not learned.
    if (SkillOffered(level, skill)) {
      // The number is captured by value, so that each item keeps its own skill after the loop has
      // moved on.
      pick = [this, skill](Node*) { SkillSelect(skill); };
    } else {
      pick = [this](Node*) { UnlearnedSkillSelect(); };
    }
    menu->AddItem(MenuItem::Create(Picture(kSkillIconSheet, SkillIconCell(who, skill)),
                                   Picture(kSkillIconSheet, PressedSkillIconCell(who, skill)),
                                   std::move(pick)));
  }
  menu->AlignItemsVerticallyWithPadding(0);
  menu->SetPosition(heroFrame->Position().x, heroFrame->Position().y + 100);
  battleView->AddChild(std::move(menu), 5, kSkillMenuTag);
}

void MapLayer::SkillSelect01() {
  SkillSelect(1);
}
void MapLayer::SkillSelect02() {
  SkillSelect(2);
}
void MapLayer::SkillSelect03() {
  SkillSelect(3);
}

void MapLayer::UnlearnedSkillSelect() {
  ShowBattleMessage(kUnlearnedSkillText, {255, 255, 0}, false);
}

// Takes a pick from the menu. Three results are possible: ignored, which changes nothing on the
// screen; not enough, which shows a fading message and leaves the menu open for another pick; and
// accepted, which closes the menu and shows a lasting message.
void MapLayer::SkillSelect(int skill) {
  if (!hero) return;
  const int who = ActiveCharacter(run, g_Info);
  // ChooseSkill works on this copy. Only the two coin counters are written back; baseAtk goes in
  // as a value to read.
  SkillRunValues values{run.baseAtk, run.coinsToDrop, run.coinsDropped};
  const SkillChoice choice = ChooseSkill(WalkRng(), who, skill, g_Info, battle, *hero, values);
  run.coinsToDrop = values.coinsToDrop;
  run.coinsDropped = values.coinsDropped;
  if (choice.kind == SkillChoiceKind::kIgnored) return;
  if (choice.kind == SkillChoiceKind::kNotEnough) {
    // A lasting message would otherwise lie under the fading one at the same spot.
    if (battleView) battleView->RemoveChildByTag(kMessageTag);
    ShowBattleMessage(choice.message, {255, 0, 0}, true);
    return;
  }
  createFlashEff();
  if (battleView) battleView->RemoveChildByTag(kSkillMenuTag);
  ShowBattleMessage(choice.message, {255, 255, 0}, false);
  // A negative look means the hero's picture stays as it is; 0 to 2 choose one of the three cells.
  if (choice.furyLook >= 0) {
    // The calm look fades away over the fury one.
    static const Rect kFury[] = {{256, 0, 256, 256}, {0, 256, 256, 256}, {256, 256, 256, 256}};
    // The copy must be made before the hero's cell is changed further down, or it would show the
    // fury look and nothing would fade.
    auto calm = Sprite::CreateWithFrame(hero->DisplayFrame());
    calm->SetAnchorPoint({0, 0});
    Sprite* old = hero->AddChild(std::move(calm), 1);
    old->RunAction(Sequence::Create({FadeOut::Create(2.0f), RemoveSelf::Create()}));
    hero->SetTextureRect(kFury[choice.furyLook]);
  }
}

// Plays the hero's turn for the chosen attack. The lambdas below are building blocks: hitWith
// makes a blow, melee and cast wrap blows in movement, and the switch puts them together. Nothing
// is hit while this method runs; damage comes from callbacks in the actions, which therefore carry
// copies of their values.
void MapLayer::PlayerAttack() {
  if (!hero || !heroFrame || !monster) return;
  const int who = ActiveCharacter(run, g_Info);
  // Skills count from 1 and the table from 0, so skill 3 is read at index 2. A character outside
  // the range has level 0.
  auto level = [](int c, int k) {
    return c >= 0 && c < kCharacterCount ? g_Info.skillLv[c][k - 1] : 0;
  };
  // The level of the skill being used. For the plain attack, type 0, there is no table entry,
  // since the index would be -1, and the level is 0.
  const int s = battle.attackType >= 1 ? level(who, battle.attackType) : 0;
  const int t = level(kNinja, 3);

  auto after =
      Call([this] { AfterPlayerAttackProcess(); });  // Each character's own effect step for a blow.
  // Wraps a blow in an action so that it happens when the sequence reaches it. The effect goes by
  // the character, except that ambushFirst overrides this for the opening blow of the ambush.
  auto hitWith = [this, who](HitParams p, bool ambushFirst = false) {
    return Call([this, who, p, ambushFirst] {
      if (ambushFirst) {
        EffectAttack01_02(p.bonus, p.factor);
      } else if (who == kMonk) {
        EffectAttack02(p.bonus, p.factor);
      } else if (who == kNinja) {
        EffectAttack03_01(p.bonus, p.factor);
      } else if (who == kViking) {
        EffectAttack05_01(p.bonus, p.factor);
      } else {
        EffectSlash(p.bonus, p.factor);
      }
    });
  };
  // Melee: into the monster, the blows, and back home.
  auto melee = [&](ActionList blows) {
    // The hero tilts and jumps to the monster without delay. After one blow come 0.5 s of waiting
    // and 0.1 s back home, so the battle goes on at 0.6 s, or at 0.9 s with the 0.3 s leap. The
    // step named after must stay last, so that the next turn does not start with the hero still
    // away.
    ActionList steps{RotateTo::Create(0, 10), Place::Create(kMeleeSpot)};
    if (who == kViking) {
      // She leaps on a curve instead of stepping in.
      steps = {RotateTo::Create(0, 10),
               BezierTo::Create(0.3f, {{200, 480}, {275, 480}, kMeleeSpot})};
    }
    for (auto& b : blows) steps.push_back(b);
    steps.push_back(Wait(0.5f));
    steps.push_back(RotateTo::Create(0, 0));
    steps.push_back(MoveTo::Create(0.1f, kHeroHome));
    steps.push_back(after);
    heroFrame->RunAction(Sequence::Create(std::move(steps)));
  };
  // The mage steps to her casting place; the ball flies from there 100 to the right in 0.3 s,
  // and she is back home as her turn goes on.
  auto cast = [&](BattleAnim ball, HitParams p, void (MapLayer::*lands)(int, float)) {
    // The ball's landing step is passed in as a member function, so that the three balls can share
    // one flight. It lands at 0.3 s and the turn goes on at 0.8 s, which leaves 0.5 s for the hit
    // to be seen.
    heroFrame->SetPosition(kMageCastSpot);
    auto sprite = LoopingEffect(ball);
    sprite->SetPosition(heroFrame->Position().x, heroFrame->Position().y + 100);
    Sprite* flying = battleView->AddChild(std::move(sprite), 9);
    flying->RunAction(Sequence::Create({
        MoveBy::Create(0.3f, {100, 0}),
        Call([this, p, lands] { (this->*lands)(p.bonus, p.factor); }),
        RemoveSelf::Create(),
    }));
    // Runs on the layer, not on the hero's frame, and so looks again whether the frame is there
    // when the time comes.
    RunAction(Sequence::Create({Wait(0.8f), Call([this] {
                                  if (heroFrame) heroFrame->SetPosition(kHeroHome);
                                  AfterPlayerAttackProcess();
                                })}));
  };
  // Placed after the blow in the sequence, so the aura still counts for that blow. When the rule
  // reports true, the aura's picture is taken away.
  auto auraRule = Call([this] {
    if (ApplyAuraRule(battle, *hero) && heroFrame) heroFrame->RemoveChildByTag(kAuraTag);
  });

  // The key joins character and attack type: character 2 with type 1 gives 21. A pair without a
  // case, such as 41, falls to the plain attack. Character numbers are written out in the cases,
  // so changing them would mix up the attacks.
  switch (who * 10 + battle.attackType) {
    case 0:
    case 20:
    case 40:
      melee({hitWith(PlainHit(who, g_Info))});
      break;
    case 1:
      melee({hitWith(RushHit(g_Info, s))});
      break;
    case 2:
      // Two blows 0.7 s apart: the first with the ambush's own effect, the second with the
      // character's usual one. The turn goes on after 0.7 + 0.5 + 0.1 = 1.3 s.
      melee({hitWith(AmbushHit(g_Info, s), true), Wait(0.7f), hitWith(AmbushHit(g_Info, s))});
      break;
    case 3:
      createFlashEff();
      melee({hitWith(WarriorFocusHit(g_Info, s))});
      break;
    case 10:
      melee({hitWith(PlainHit(who, g_Info)), auraRule});
      break;
    case 11: {
      // Read before CastMonkFocus, which is given the same battle state and may change the flag.
      // If an aura was showing, its picture is removed so that kAuraTag names one child only.
      const bool hadAura = battle.focusAura;
      CastMonkFocus(battle, *hero, s);
      if (hadAura) heroFrame->RemoveChildByTag(kAuraTag);
      auto aura = LoopingEffect(BattleAnim::kAura);
      aura->SetAnchorPoint({1, 0});
      aura->SetPosition(20, 0);
      aura->SetBlendFunc(kAdditiveBlend);
      // The aura starts as a flat, transparent strip and rises to its full height of 0.9 in 0.25 s
      // while it fades in.
      aura->SetScale(0.9f, 0.1f);
      aura->SetOpacity(0);
      Sprite* shown = heroFrame->AddChild(std::move(aura), 9999, kAuraTag);
      shown->RunAction(Spawn::Create({ScaleTo::Create(0.25f, 0.9f, 0.9f), FadeIn::Create(0.25f)}));
      PlayerRepStart();
      // No blow is struck, so the turn ends here without AfterPlayerAttackProcess.
      BattleTurnEnd();
      break;
    }
    case 12:
      // Works on the hero alone, with the run's maxHp, and ends the turn at once.
      CastChakra(*hero, run.maxHp, s);
      BattleTurnEnd();
      break;
    case 13:
      melee({hitWith(BeatingHit(s)), auraRule});
      break;
    case 21:
      // The coins are set up only after the blow, and before the last step of the sequence, so
      // AfterPlayerAttackProcess finds the new counters.
      melee({hitWith(RapineHit(s)), Call([this, s] {
               run.coinShower = true;
               run.coinsToDrop = RapineCoins(WalkRng(), s);
               run.coinsDropped = 0;
             })});
      break;
    case 22:
      // Once the blow has landed the hero turns about half transparent, 122 of 255, over 0.7 s,
      // and the turns of hiding are set.
      melee({hitWith(ClockingHit(t)), Call([this, t] {
               hero->hideTurns = ClockingHideTurns(t);
               hero->RunAction(FadeTo::Create(0.7f, 122));
               ShowHideIcon();
             })});
      break;
    case 23: {
      // Four shadows spread around her, and the blow follows 0.6 s later.
      for (int i = 0; i < 4; ++i) {
        auto shadow = Sprite::Create("img_cha_01_01.png", {0, 256, 256, 256});
        shadow->SetAnchorPoint({1, 0});
        shadow->SetOpacity(120);
        shadow->SetScale(0.75f);
        Sprite* shown = heroFrame->AddChild(std::move(shadow), -1);
        // The index spreads the shadows to the corners: 0 goes to (-40, 20), 1 to (40, 20), 2 to
        // (-40, -20) and 3 to (40, -20). Each moves for 0.3 s and fades for 0.3 s, so they are
        // gone when the blow comes.
        const float dx = (i % 2 ? 1.0f : -1.0f) * 40.0f;
        const float dy = (i < 2 ? 1.0f : -1.0f) * 20.0f;
        shown->RunAction(Sequence::Create(
            {MoveBy::Create(0.3f, {dx, dy}), FadeOut::Create(0.3f), RemoveSelf::Create()}));
      }
      // The frame does not leave its place here, so unlike melee there is no way back; the turn
      // goes on 0.5 s after the blow.
      heroFrame->RunAction(
          Sequence::Create({Wait(0.6f), Call([this, t] { EffectAttack03_04_Hit(t); }), Wait(0.5f),
                            Call([this] { AfterPlayerAttackProcess(); })}));
      break;
    }
    case 30:
      cast(BattleAnim::kFireball, PlainHit(who, g_Info), &MapLayer::EffectAttack04_01_END);
      break;
    case 31:
      cast(BattleAnim::kThunderball, ThunderBallHit(), &MapLayer::EffectAttack04_02_END);
      break;
    case 32:
      cast(BattleAnim::kIceball, IceBallHit(t), &MapLayer::EffectAttack04_03_END);
      break;
    case 33:
      heroFrame->SetPosition(kMeteoSpot);
      // Two sequences run side by side on the layer: the meteors begin at 1.0 s, and at 4.8 s the
      // hero goes home and the turn goes on, however many meteors have fallen.
      RunAction(Sequence::Create({Wait(1.0f), Call([this] { MeteorStart(); })}));
      RunAction(Sequence::Create({Wait(1.0f + 3.8f), Call([this] {
                                    if (heroFrame) heroFrame->SetPosition(kHeroHome);
                                    AfterPlayerAttackProcess();
                                  })}));
      break;
    default:
      // A skill the character does not have: the plain attack.
      melee({hitWith(PlainHit(who, g_Info))});
      break;
  }
}

// Sends one meteor and calls itself again 0.1 s later until MeteorMayStart says no, which depends
// on the count and on the monster's hp. Here coinsDropped counts the meteors sent and coinsToDrop
// is the limit passed along with it.
void MapLayer::MeteorStart() {
  if (!monster || !battleView || !heroFrame) return;
  if (!MeteorMayStart(run.coinsDropped, run.coinsToDrop, monster->hp)) {
    battleView->StopActionByTag(kMeteorShakeTag);
    // The shake moves the view 10 to either side, so stopping it alone could leave the whole
    // battle off centre.
    battleView->SetPosition(0, 0);
    return;
  }
  // Only the first meteor starts the shake, so the counter must be 0 when the chain begins. The
  // action repeats without end and gets a tag so that the chain's last call can stop it.
  if (run.coinsDropped == 0) {
    auto shake = RepeatForever::Create(Sequence::Create(
        {Place::Create({-10, 0}), Wait(0.08f), Place::Create({10, 0}), Wait(0.08f)}));
    shake->SetTag(kMeteorShakeTag);
    battleView->RunAction(std::move(shake));
  }
  run.coinsDropped += 1;
  const MeteorFlight flight = DrawMeteorFlight(WalkRng());
  PlayEffect("se_meteo.wav");
  auto meteor = LoopingEffect(BattleAnim::kMeteor);
  meteor->SetScale(flight.scale);
  // Starts 400 above the hero's frame and falls 900 in 0.6 s, drifting right by offset + 100. With
  // an offset of 50 it goes from 200 to 350 across.
  meteor->SetPosition(150.0f + static_cast<float>(flight.offset), heroFrame->Position().y + 400);
  Sprite* falling = battleView->AddChild(std::move(meteor), 9);
  const int t = g_Info.skillLv[kNinja][2];
  // Copied now, because a new meteor starts every 0.1 s and the counter has moved on by the time
  // this one lands. It sets the blast's size: meteor 1 gives 1 + 7 × 0.2 = 2.4, meteor 2 gives 1 +
  // 3 × 0.2 = 1.6.
  const int index = run.coinsDropped;
  falling->RunAction(Sequence::Create({
      MoveBy::Create(0.6f, {static_cast<float>(flight.offset + 100), -900}),
      Call([this, t, index] {
        // A scale from 1 to 3 that varies with the meteor, without touching the game's draws.
        const float blast = 1.0f + static_cast<float>((index * 7) % 11) * 0.2f;
        const HitParams p = MeteorHit(t);
        EffectAttack04_04_END(p.bonus, p.factor, blast);
      }),
      RemoveSelf::Create(),
  }));
  // The next one does not wait for this one to land, so about six are in the air at once.
  RunAction(Sequence::Create({Wait(0.1f), Call([this] { MeteorStart(); })}));
}

}  // namespace dd
