/*
 * Builds the battle's short-lived visuals from sprite sheets. BattleAnimation maps an effect to
 * its sheet, cell size and delay, with Row and Grid cutting the cells. PlayEffectOnce and
 * LoopingEffect both start a sprite on the first frame and run that animation, once or without
 * end. The notices, tick values and flash use still pictures moved by action sequences. Those
 * ending in RemoveSelf clean up after themselves, so a pointer returned for one of them is only
 * good while its sequence runs.
 */
#include "battle/battle_effects.h"

#include <string>
#include <vector>

#include "platform/engine/action_compose.h"
#include "platform/engine/action_ease.h"
#include "platform/engine/action_instant.h"
#include "platform/engine/action_interval.h"
#include "platform/engine/atlas_label.h"

namespace dd {

namespace {

// The cells of an effect, held in place: effects start many times a second in a battle.
struct Cells {
  // Upper bound for one effect; the longest strip below has 6 cells. A longer one needs this
  // raised, because Row drops the cells beyond it.
  static constexpr std::size_t kMost = 8;
  Rect rect[kMost];
  std::size_t count = 0;
};

// Cells run left to right along the top edge: with w = 162 and a count of 4 they start at x 0,
// 162, 324 and 486.
Cells Row(int count, float w, float h) {
  Cells cells;
  for (int i = 0; i < count && cells.count < Cells::kMost; ++i) {
    cells.rect[cells.count++] = {w * static_cast<float>(i), 0, w, h};
  }
  return cells;
}

// Two by two, read row by row: for 256 x 128 the order is (0,0), (256,0), (0,128), (256,128),
// which is also the playing order.
Cells Grid(float w, float h) {
  return {{{0, 0, w, h}, {w, 0, w, h}, {0, h, w, h}, {w, h, w, h}}, 4};
}

Animation FromCells(const char* file, const Cells& cells, float delay) {
  return Animation::FromCells(file, cells.rect, cells.count, delay);
}

constexpr const char* kEffectSheet = "img_ui_battle_effectset.png";

}  // namespace

Animation BattleAnimation(BattleAnim anim) {
  switch (anim) {
    case BattleAnim::kSwordSpark:
      return FromCells("img_eff_sword_hit(235x30).png", Grid(235, 30), 0.05f);
    case BattleAnim::kSlash1:
      return FromCells("img_slash_01.png", Grid(256, 128), 0.05f);
    case BattleAnim::kSlash2:
      return FromCells("img_slash_02.png", Grid(92, 92), 0.05f);
    case BattleAnim::kSlash3:
      return FromCells("img_slash_03(162x189).png", Row(4, 162, 189), 0.05f);
    case BattleAnim::kDragonFire:
      return FromCells("eff_dragon_fire(291x182).png", Row(5, 291, 182), 0.06f);
    case BattleAnim::kExplosion:
      return FromCells("img_eff_blow(115x108).png", Row(6, 115, 108), 0.03f);
    case BattleAnim::kFireball:
      return FromCells("eff_fireball01(78x56).png", Row(4, 78, 56), 0.06f);
    case BattleAnim::kThunderball:
      return FromCells("eff_thunderball01(78x56).png", Row(4, 78, 56), 0.06f);
    case BattleAnim::kIceball:
      return FromCells("eff_iceball01(78x56).png", Row(4, 78, 56), 0.06f);
    case BattleAnim::kMeteor:
      return FromCells("eff_meteo00(100).png", Row(6, 100, 100), 0.06f);
    case BattleAnim::kAura:
      return FromCells("img_eff_shout(256x256).png", Row(4, 256, 256), 0.1f);
    case BattleAnim::kDizzy:
      return FromCells("img_eff_fainting_01(96x60).png", Row(4, 96, 60), 0.1f);
  }
  // Reached only by a value outside the enum. The empty animation it gives is what
  // FirstFrameSprite guards against.
  return {};
}

namespace {

// Shows the first frame at once, so the sprite has a picture before its action takes the first
// step. The empty check comes first because front() on an empty list is undefined.
std::shared_ptr<Sprite> FirstFrameSprite(const Animation& animation) {
  if (animation.frames.empty()) return Sprite::Create();
  return Sprite::CreateWithFrame(animation.frames.front());
}

}  // namespace

// The parent owns the sprite and the last step removes it, so callers may adjust the result right
// away but must not keep it past the animation.
Sprite* PlayEffectOnce(Node* parent, BattleAnim anim, Vec2 position, int z) {
  if (!parent) return nullptr;
  Animation animation = BattleAnimation(anim);
  Sprite* sprite = parent->AddChild(FirstFrameSprite(animation), z);
  sprite->SetPosition(position);
  sprite->RunAction(Sequence::Create({Animate::Create(animation), RemoveSelf::Create()}));
  return sprite;
}

// Not attached to anything yet: the caller adds it to a node and decides when it goes, since the
// repeat has no end of its own.
std::shared_ptr<Sprite> LoopingEffect(BattleAnim anim) {
  Animation animation = BattleAnimation(anim);
  auto sprite = FirstFrameSprite(animation);
  sprite->RunAction(RepeatForever::Create(Animate::Create(animation)));
  return sprite;
}

Sprite* ShowHitNotice(Node* parent, NoticeWord word, Vec2 position, float scale, int z) {
  if (!parent) return nullptr;
  // Indexed by NoticeWord, so the order must follow the enum and not the sheet: kMiss is the last
  // entry although its cell is the leftmost, at x 0.
  static const Rect kWords[] = {{78, 0, 116, 30}, {194, 0, 116, 30}, {0, 0, 78, 30}};
  Sprite* frame = parent->AddChild(Sprite::Create(kEffectSheet, {355, 0, 65, 68}), z);
  frame->SetPosition(position);
  frame->SetScale(scale);
  Sprite* text = frame->AddChild(Sprite::Create(kEffectSheet, kWords[static_cast<int>(word)]));
  text->SetPosition(42, 34);
  text->SetScale(1.2f);
  // ScaleTo aims at absolute sizes, so the caller's scale is only the starting size; the notice
  // settles at 1.0 whatever was passed. The word is a child of the frame and scales and leaves
  // with it.
  frame->RunAction(Sequence::Create({
      ScaleTo::Create(0.1f, 0.5f),
      EaseIn::Create(ScaleTo::Create(0.1f, 1.0f), 0.5f),
      DelayTime::Create(0.5f),
      RemoveSelf::Create(),
  }));
  return frame;
}

Sprite* ShowStatusNotice(Node* parent, StatusWord word, Vec2 position) {
  if (!parent) return nullptr;
  // The words are stacked in rows 22 high in enum order: kHealing is 3, so its row starts at y 66.
  const float y = 22.0f * static_cast<float>(static_cast<int>(word));
  Sprite* notice =
      parent->AddChild(Sprite::Create("font_debuff(136x22).png", {0, y, 136, 22}), 9999);
  notice->SetPosition(position);
  // Spawn lasts as long as its longest part. The word is invisible after the 2 s fade but leaves
  // with the 3 s move, 3.7 s after the start.
  notice->RunAction(Sequence::Create({
      ScaleTo::Create(0.2f, 4.0f),
      ScaleTo::Create(0.2f, 2.0f),
      DelayTime::Create(0.3f),
      Spawn::Create({MoveBy::Create(3.0f, {0, 50}), FadeOut::Create(2.0f)}),
      RemoveSelf::Create(),
  }));
  return notice;
}

void ShowTickValue(Node* parent, int value, Vec2 position) {
  if (!parent) return;
  auto digits = AtlasLabel::Create(std::to_string(value), "font_no_r27.png", 27, 34, '0');
  digits->SetScale(0.5f);
  digits->SetPosition(position);
  Node* shown = parent->AddChild(std::move(digits), 9999);
  shown->RunAction(Sequence::Create({FadeOut::Create(2.0f), RemoveSelf::Create()}));
}

// The enum values are x offsets into the sheet, not indices: kFainting is 93, three cells of 31.
// The corner anchor means callers place the icon by its lower left corner.
std::shared_ptr<Sprite> MakeStatusIcon(StatusIcon icon) {
  auto sprite =
      Sprite::Create("img_debuff_icon01(31x31).png", {static_cast<float>(icon), 0, 31, 31});
  sprite->SetAnchorPoint({0, 0});
  return sprite;
}

void PlayFlash(Node* parent, Vec2 position, int z) {
  if (!parent) return;
  Sprite* flash = parent->AddChild(Sprite::Create("img_eff_flash.png"), z);
  flash->SetPosition(position);
  flash->SetScale(0.1f);
  // Growth and fade share the same 0.25 s. The ease puts most of the growth at the beginning,
  // while the flash is still bright.
  flash->RunAction(Sequence::Create({
      Spawn::Create({EaseOut::Create(ScaleTo::Create(0.25f, 1.0f), 4.0f), FadeOut::Create(0.25f)}),
      RemoveSelf::Create(),
  }));
}

}  // namespace dd
