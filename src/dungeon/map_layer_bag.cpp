/*
 * Carries out a tap on a bag item: the rules in UseBagItem decide the outcome, and ItemUse turns
 * it into sound, a notice or a flying bomb. A drunk potion leaves the bag open, a refusal swaps
 * the bag for a notice, and a bomb closes the bag and ends its flight in EffectBomb.
 */
#include "characters/player_state.h"
#include "dungeon/consumable_rules.h"
#include "dungeon/map_layer.h"
#include "dungeon/map_layout.h"
#include "platform/services.h"
#include "screen/notice_box.h"
#include "screen/stage.h"
#include "state/game_sound.h"

namespace dd {

using namespace map_layout;

namespace {

constexpr Rect kBombCell{210, 0, 105, 105};

// The refusal of an item: a notice over the whole stage whose OK closes it as the event
// notices close.
void ShowItemNotice(MapLayer& layer, const std::string& text, bool centred) {
  NoticeText line{text,
                  {45, 52},
                  18,
                  {210, 70},
                  centred ? TextAlignH::kCenter : TextAlignH::kLeft,
                  TextAlignV::kTop,
                  "Arial"};
  line.onCentre = centred;
  // The button keeps a reference to the layer, so the layer must outlive the notice; hanging it on
  // the layer's own stage ties the two together.
  ShowNotice(*layer.stage, {kStageCentre, 999, kNoticeTag}, {line},
             {{250, 30},
              {{NoticeButton::kOk, [&layer](Node* sender) { layer.SecretPubCancel(sender); }}}});
  layer.run.popupOpen = true;
}

}  // namespace

void MapLayer::ItemUse(Node* sender) {
  if (!sender || !hero) return;
  // The rules work on copies of HP and MP, so both are written back before the outcome is looked
  // at.
  HeroPools pools{hero->hp, hero->mp, run.maxHp, run.maxMp};
  const ItemUseResult used =
      UseBagItem(sender->Tag(), pools, run.inBattle, g_Info, Platform().store);
  hero->hp = pools.hp;
  hero->mp = pools.mp;
  if (!used.sound.empty()) PlayEffect(used.sound);

  switch (used.outcome) {
    case ItemUseOutcome::kNothing:
    case ItemUseOutcome::kDrunk:
      // The bag stays open for the next potion.
      return;
    case ItemUseOutcome::kAlreadyFull:
    case ItemUseOutcome::kBattleOnly:
    case ItemUseOutcome::kNotSaved:
      run.bagOpen = false;
      if (bag) bag->SetVisible(false);
      ShowItemNotice(*this, used.notice, used.outcome == ItemUseOutcome::kAlreadyFull);
      return;
    case ItemUseOutcome::kBombThrown:
      break;
  }
  // Marks an action as under way before the one-second flight begins.
  run.actionRunning = true;
  run.bagOpen = false;
  if (bag) bag->SetVisible(false);
  battle.bombThrown = true;
  auto bomb = Sprite::Create("img_shop_icon01(105x105).png", kBombCell);
  const Size frame = heroFrame ? heroFrame->ContentSize() : hero->ContentSize();
  bomb->SetPosition(frame.width * 0.5f, frame.height * 0.5f);
  Sprite* flying = hero->AddChild(std::move(bomb));
  // The bomb is the hero's child, so the arc is relative to her: it rises and comes down 350 to
  // the right at its starting height.
  flying->RunAction(Sequence::Create({
      BezierBy::Create(1, {{200, 150}, {200, 150}, {350, 0}}),
      CallFuncN::Create([this](Node* arrived) { EffectBomb(arrived); }),
  }));
}

}  // namespace dd
