/*
 * Sets up a battle on the map layer and keeps its monster bar and battle button up to date.
 * MapEventBattle swaps the walk's controls for the battle view, places the hero, draws a monster
 * and builds it with its bar, then leaves the start to the title's callback. InitMonster prepares
 * the actions that the monster runs, so it has to come before the monster is set moving.
 * InitBattleEffects makes the lasting buttons and the damage label once, while the monster's frame
 * is rebuilt for each battle.
 */
#include "battle/battle_effects.h"
#include "battle/battle_layout.h"
#include "battle/battle_title.h"
#include "battle/monster.h"
#include "battle/monster_table.h"
#include "characters/player_state.h"
#include "dungeon/map_layer.h"
#include "dungeon/run_pictures.h"
#include "dungeon/walk_services.h"
#include "state/game_sound.h"
#include "state/info.h"

namespace dd {

using namespace battle_layout;

namespace {

constexpr int kMonsterIdleTag = 31;
constexpr int kHeroIdleTag = 32;
constexpr int kHpFillMoveTag = 33;

// One breath takes twice the given half: 0.3 makes a cycle of 0.6 seconds, with the height going
// from 0.75 to 0.78 and back. The tag lets the idle be stopped without touching other actions.
ActionPtr Breathing(float half, int tag) {
  auto idle = RepeatForever::Create(
      Sequence::Create({ScaleTo::Create(half, 0.75f, 0.78f), ScaleTo::Create(half, 0.75f)}));
  idle->SetTag(tag);
  return idle;
}

}  // namespace

void MapLayer::InitBattleEffects() {
  // The battle button serves as the sign that this has already run, so a second call adds no
  // duplicates.
  if (!battleView || battleView->GetChildByTag(kBattleButtonTag)) return;
  auto button = Sprite::Create("img_game_btn_battle.png", {0, 258, 256, 86});
  button->SetPosition(330, 97);
  battleView->AddChild(std::move(button), 4, kBattleButtonTag);
  auto chance = Sprite::Create("img_btn_plus.png");
  chance->SetPosition(105, 97);
  battleView->AddChild(std::move(chance), 4, kChanceButtonTag);
  auto number = AtlasLabel::Create("", "font_no_common.png", 16, 20, '/');
  number->SetScale(1.2f);
  // The label starts invisible and empty, and stays in the view for reuse.
  number->SetOpacity(0);
  damageLabel = battleView->AddChild(std::move(number), 9999);
}

void MapLayer::InitPlayerBattle() {
  // A new hero leaves the fury behind. The Focus aura goes too: it belonged to the old hero's
  // buff, and left on the frame it would cost the new one 30 % of her ATK at her next blow.
  for (bool& fury : battle.furyFlags) fury = false;
  battle.focusAura = false;
  if (heroFrame) heroFrame->RemoveChildByTag(kAuraTag);
  if (hero) hero->SetScale(0.75f);
}

void MapLayer::PlayerRepStart() {
  if (!hero) return;
  // The old idle is stopped first so that two don't run at once, and the scale is reset because
  // the stop may come in mid-breath.
  hero->StopActionByTag(kHeroIdleTag);
  hero->SetScale(0.75f);
  hero->RunAction(Breathing(0.3f, kHeroIdleTag));
}

void MapLayer::InitMonster(int kind, int level) {
  (void)kind;
  monsterIdle = Breathing(0.5f, kMonsterIdleTag);
  // Both attacks end with the hero shaken and the monster back at its place; the effect step in
  // the middle decides the hit and the damage.
  auto tail = [this] {
    // Each call builds fresh actions, so the slash and the fire don't share action objects. The
    // tail lasts one second: 0.2 + 0.1 + two times 0.3 + 0.1.
    return ActionList{
        DelayTime::Create(0.2f),
        CallFunc::Create([this] { ShakeTarget(); }),
        RotateTo::Create(0.1f, 0),
        Repeat::Create(ScaleTo::Create(0.3f, 1), 2),
        MoveTo::Create(0.1f, kMonsterHome),
    };
  };
  // The turn takes no time and the jump to the hero is immediate, so the hit is decided as soon as
  // the attack begins.
  ActionList slash{RotateTo::Create(0, -10), Place::Create({100, 360}),
                   CallFunc::Create([this] { EffectSlash02(); })};
  for (ActionPtr& step : tail()) slash.push_back(step);
  monsterSlashAttack = Sequence::Create(std::move(slash));
  // Cleared first, so a fire attack is present just on the final level and one from an earlier
  // battle can't linger.
  monsterFireAttack = nullptr;
  if (level == kFinalLevel) {
    ActionList fire{RotateTo::Create(0.05f, 5), DelayTime::Create(0.2f), RotateTo::Create(0, -5),
                    CallFunc::Create([this] { EffectDragonFire01(); })};
    for (ActionPtr& step : tail()) fire.push_back(step);
    monsterFireAttack = Sequence::Create(std::move(fire));
  }
}

void MapLayer::MapEventBattle() {
  // All effects are stopped before the torch loop starts; the other order would silence the torch
  // as well.
  StopAllEffects();
  PlayMusic(BattleMusic(run.dungeonLevel, run.atGoal));
  torchLoop = PlayEffect("se_battle_torch.wav", true);
  // Touches stay off until the title's callback, so the half-built battle can't be played.
  SetTouchEnabled(false);

  if (progressGroup) progressGroup->SetVisible(false);
  // The battle's own buttons take the places of the throw and the pub exit.
  if (actionButton) actionButton->SetVisible(false);
  if (bottomPanel) bottomPanel->SetVisible(false);
  auto backing = Sprite::Create("img_whiteboard.png", {0, 0, 410, 120});
  backing->SetAnchorPoint({0, 0});
  backing->SetPosition(35, 185);
  // An earlier backing is removed first, which leaves one node under this tag for BattleEnd to
  // take away.
  stage->RemoveChildByTag(kReelBackingTag);
  stage->AddChild(std::move(backing), 2, kReelBackingTag);
  battleView->SetVisible(true);
  battleView->SetPosition(0, 0);
  if (heroFrame) heroFrame->SetPosition(kHeroHome.x, kHeroHome.y);
  if (hero) {
    hero->SetAnchorPoint({1, 0});
    hero->SetPosition(0, 0);
    hero->SetFlipX(false);
    hero->SetVisible(true);
    hero->SetOpacity(255);
    PlayerRepStart();
  }

  // BattleEnd leaves the last monster in the tree, so it is removed here. The monster and its bar
  // fill are children of this frame, so their pointers are cleared along with it.
  if (monsterFrame) monsterFrame->RemoveFromParent();
  monsterFrame = nullptr;
  monster = nullptr;
  monsterHpFill = nullptr;

  const int kind = DrawMonsterKind(WalkRng(), run.atGoal);
  if (run.atGoal) PlayEffect("se_boss_alert.wav");
  InitMonster(kind, run.dungeonLevel);
  auto created = Monster::createMonster(
      run.dungeonLevel, kind, LoadTexture(MonsterSheetFile(run.dungeonLevel)), g_Info.dungeonArea);
  // The shown HP starts level with the real HP; the bar moves once the real value drops below it.
  battle.monsterMaxHp = battle.monsterShownHp = created->hp;
  battle.monsterOrigAtk = created->atk;

  // An empty frame the size of the monster carries the monster, its bar and the icon holder, so
  // moving the frame moves them together.
  auto frame = Sprite::Create();
  frame->SetAnchorPoint({0, 0});
  frame->SetContentSize(created->ContentSize());
  frame->SetPosition(kMonsterHome.x, kMonsterHome.y);
  frame->SetOpacity(0);
  monsterFrame = battleView->AddChild(std::move(frame), 3);
  created->SetAnchorPoint({0, 0});
  created->SetPosition(0, 0);
  created->SetScale(0.75f);
  // The scene graph takes ownership here; the member is a plain pointer, valid as long as the
  // frame lives.
  monster = monsterFrame->AddChild(std::move(created), 0, kMonsterTag);
  monster->RunAction(monsterIdle);

  auto bar = Sprite::Create("img_monster_hp_bar(142x22_136x17).png", {0, 0, 142, 22});
  bar->SetAnchorPoint({0, 0});
  bar->SetPosition(50, 0);
  bar->SetScale(0.75f);
  Sprite* shownBar = monsterFrame->AddChild(std::move(bar), 1, kHpBarTag);
  auto fill = Sprite::Create("img_monster_hp_bar(142x22_136x17).png", {0, 22, 136, 17});
  // Anchored at the left, so scaling the width empties the bar towards that side. The 136-wide
  // fill leaves 3 free at each end of the 142-wide bar.
  fill->SetAnchorPoint({0, 0});
  fill->SetPosition(3, 4);
  monsterHpFill = shownBar->AddChild(std::move(fill));
  auto holder = Node::Create();
  monsterFrame->AddChild(std::move(holder), 2, kIconHolderTag);

  ShowBattleTitle(this, kBattleHeadlineY, [this] {
    RemoveChildByTag(kOverlayTag);
    run.inBattle = true;
    SetTouchEnabled(true);
  });
}

void MapLayer::UpdateMonsterHpBar() {
  // The bar follows losses alone: equal or higher HP returns here, which also makes repeated calls
  // cheap.
  if (!monster || !monsterHpFill || monster->hp >= battle.monsterShownHp) return;
  battle.monsterShownHp = monster->hp;
  // 30 HP left of 120 gives a quarter of the width. A maximum of zero gives an empty bar instead
  // of a division by zero, and HP below zero is raised to an empty bar too.
  float ratio = battle.monsterMaxHp > 0
                    ? static_cast<float>(monster->hp) / static_cast<float>(battle.monsterMaxHp)
                    : 0.0f;
  if (ratio < 0) ratio = 0;
  // A shrink still under way is replaced, and the new one goes on from the width reached so far.
  monsterHpFill->StopActionByTag(kHpFillMoveTag);
  ActionPtr shrink = ScaleTo::Create(0.3f, ratio, 1.0f);
  shrink->SetTag(kHpFillMoveTag);
  monsterHpFill->RunAction(std::move(shrink));
}

void MapLayer::UpdateBattleButtonLook() {
  if (!battleView) return;
  auto* button = battleView->GetChildByTag<Sprite>(kBattleButtonTag);
  if (!button) return;
  // The two looks lie one above the other in the picture: 258 + 86 = 344. The rectangle is set
  // just when the row changes.
  const float row = run.reelsSpinning ? 344.0f : 258.0f;
  if (button->TextureRect().y != row) button->SetTextureRect({0, row, 256, 86});
}

Size MapLayer::MonsterSize() const {
  return monster ? monster->ContentSize() : Size{};
}

MonsterSnapshot MapLayer::MonsterFields() const {
  // The monster's pointer outlives the battle, so a hidden view is what tells that there is no
  // monster to report.
  if (!monster || !battleView || !battleView->Visible()) return {};
  return {monster->hp, monster->kind};
}

}  // namespace dd
