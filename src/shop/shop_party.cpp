/*
 * Answers the party buttons: level-up, change of the active or waiting character, and the choice
 * of a skill to raise. The rules in party_rules change the record and the store; the methods here
 * turn the returned result into sounds, portraits and popups, then refresh the texts through
 * FinishPartyAction. Popups hang on the board under fixed tags, and each has a closing method that
 * removes its tag and clears the flags its opening set. A popup must therefore be paired with its
 * own closer.
 */
#include <cstring>

#include "battle/skill_icons.h"
#include "platform/engine/label_fit.h"
#include "platform/key_value_store.h"
#include "platform/services.h"
#include "screen/notice_box.h"
#include "shop/party_rules.h"
#include "shop/shop.h"
#include "shop/shop_goods.h"
#include "state/game_sound.h"
#include "state/info.h"

namespace dd {

namespace {

constexpr int kTagSkillNotice = 16;

// The skill-learned popup's texts are centred on their points. A name our font makes wider than
// the popup's left part is scaled down to it: centred on 100 it keeps clear of the frame on the
// left and of the OK button on the right.
constexpr float kLearnedNameRoom = 184;

std::shared_ptr<Label> TextAt(const std::string& text, float size, Vec2 at) {
  auto label = Label::Create(text, "", size);
  label->SetPosition(at);
  // Centred on x 100, a text of the full 184 reaches from 8 to 192.
  ScaleToWidth(*label, kLearnedNameRoom);
  return label;
}

}  // namespace

// FontSet also rebuilds the hero, so after a change of character the CON line shows the new one's
// capacity.
void Shop::FinishPartyAction() {
  FontSet();
}

// The tag must be kTagMessagePopup or kTagGoldPopup, because the OK button's closers remove
// exactly these. It also picks the alignment and the place of the button.
void Shop::ShowPartyNotice(const std::string& text, int tag) {
  const bool gold = tag == kTagGoldPopup;
  // An earlier notice with this tag goes first, so repeated refusals do not stack up.
  board_->RemoveChildByTag(tag);
  ShowMessage(*board_, {{240, 400}, 2, tag}, text, gold ? TextAlignH::kCenter : TextAlignH::kLeft,
              gold ? Vec2{240, 30} : Vec2{250, 30},
              [this, gold](Node*) { gold ? NoticeSetClose() : NoticeClose(); });
  popupOpen_ = true;
  // With this flag up BuyItem does nothing but flush; NoticeSetClose takes it down again,
  // NoticeClose does not.
  if (gold) resultNoticeOpen_ = true;
}

void Shop::LevelUp() {
  // The qualifier is needed because inside the class the plain name means this method, not the
  // result type.
  const dd::LevelUp up = LevelUpActive(g_Info, *Platform().store);
  switch (up.kind) {
    case LevelUpKind::kLevelled:
      PlayEffect("se_money.wav");
      // Both popups use kTagSkillPopup, so with both flags set the choice would replace the
      // learned notice.
      if (up.learnedSkill) ShowSkillLearned(up.learnedSkill);
      if (up.chooseSkill) ShowSkillChoice();
      break;
    case LevelUpKind::kMaxLevel:
      ShowPartyNotice(up.message, kTagMessagePopup);
      break;
    case LevelUpKind::kNotEnoughGold:
      ShowPartyNotice(up.message, kTagGoldPopup);
      break;
    case LevelUpKind::kNotSaved:
      ShowPartyNotice(up.message, kTagMessagePopup);
      break;
  }
  FinishPartyAction();
}

void Shop::ChangeCharacter() {
  const PartyChange change = dd::ChangeCharacter(g_Info, *Platform().store);
  // Both portraits are redrawn whatever the result, since this button changes the active character
  // and leaves nobody waiting.
  ShowPortraits();
  // The message is an empty string when there is nothing to show, so its first character decides.
  if (*change.message) ShowPartyNotice(change.message, kTagMessagePopup);
  FinishPartyAction();
}

void Shop::ChangeWaitingCharacter() {
  const PartyChange change = dd::ChangeWaitingCharacter(g_Info, *Platform().store);
  if (change.changed) ShowPortraits();
  if (*change.message) ShowPartyNotice(change.message, kTagMessagePopup);
  FinishPartyAction();
}

namespace {

// The board-sized dimming sheet that carries the skill popups.
std::shared_ptr<Sprite> DimmingLayer() {
  auto dim = Sprite::Create("img_whiteboard.png", Rect{0, 0, 480, 800});
  dim->SetAnchorPoint({0, 0});
  dim->SetColor({0, 0, 0});
  // 125 of 255 is about half opaque, so the board stays visible beneath the black sheet.
  dim->SetOpacity(125);
  return dim;
}

}  // namespace

void Shop::ShowSkillLearned(int skill) {
  const int c = g_Info.selectedChar;
  auto dim = DimmingLayer();
  auto notice = Sprite::Create(kNoticePicture);
  notice->SetPosition(240, 400);
  // The icon lies under the texts, which reach over its lower edge.
  auto icon = Sprite::Create(kSkillIconSheet, SkillIconCell(c, skill));
  icon->SetPosition(60, notice->ContentSize().height / 1.6f);
  notice->AddChild(std::move(icon));
  notice->AddChild(TextAt(kLearnedSkillText, 18, {100, 70}), 1, kTagMessage);
  const char* name = ShopSkillName(c, skill);
  const bool longName = !std::strcmp(name, "[ThunderBall]") || !std::strcmp(name, "[FURY01]");
  // The two longest names start at 27 instead of 30; TextAt then still fits either size to the
  // room.
  notice->AddChild(TextAt(name, longName ? 27 : 30, {100, 50}), 1);
  auto menu =
      Menu::Create({AnswerButton(NoticeButton::kOk, [this](Node*) { CloseNoticeNewSkill(); })});
  menu->SetPosition(250, 30);
  notice->AddChild(std::move(menu));
  dim->AddChild(std::move(notice), 0, kTagSkillNotice);
  // Learned notice and skill choice share this tag, so at most one of them stands on the board.
  board_->RemoveChildByTag(kTagSkillPopup);
  board_->AddChild(std::move(dim), 10, kTagSkillPopup);
  popupOpen_ = true;
}

void Shop::ShowSkillChoice() {
  const int c = g_Info.selectedChar;
  auto dim = DimmingLayer();
  auto notice = Sprite::Create(kNoticePicture);
  notice->SetPosition(240, 400);
  auto text = Label::Create(kSelectSkillText, "", 18, {180, 20}, TextAlignH::kLeft);
  text->SetAnchorPoint({0, 0});
  text->SetPosition(50, 20);
  ShrinkToBox(*text);
  notice->AddChild(std::move(text), 0, kTagMessage);

  auto menu = Menu::Create();
  for (int skill = 1; skill <= 3; ++skill) {
    const Rect pressed = PressedSkillIconCell(c, skill);
    // The button captures the skill number by value, as the loop variable is gone by the time it
    // is pressed.
    auto button = MenuItemImage::Create(
        Picture(kSkillIconSheet, SkillIconCell(c, skill)), Picture(kSkillIconSheet, pressed),
        Picture(kSkillIconSheet, pressed), [this, skill](Node*) { ChooseSkill(skill); });
    button->SetTag(skill);
    // A skill at its top level stays in the row, disabled and marked MAX, so the three icons keep
    // their places.
    if (!SkillCanGoUp(g_Info, c, skill)) {
      button->SetEnabled(false);
      auto max = Label::Create("MAX", "", 20, {50, 20}, TextAlignH::kRight);
      max->SetAnchorPoint({0, 0});
      button->AddChild(std::move(max), 1);
    }
    menu->AddItem(std::move(button));
  }
  // Runs after the loop because the row is laid out from the items already in the menu.
  menu->AlignItemsHorizontallyWithPadding(0);
  menu->SetPosition(144, 90);
  notice->AddChild(std::move(menu), 1, 1);
  dim->AddChild(std::move(notice), 0, kTagSkillNotice);
  board_->RemoveChildByTag(kTagSkillPopup);
  board_->AddChild(std::move(dim), 10, kTagSkillPopup);
  popupOpen_ = true;
}

void Shop::ChooseSkill(int skill) {
  PlayEffect("se_push_btn.wav");
  // A refused or unsaved raise leaves the popup open with its flag up, so another press is
  // possible.
  if (!UpgradeSkill(g_Info, *Platform().store, g_Info.selectedChar, skill)) return;
  board_->RemoveChildByTag(kTagSkillPopup);
  popupOpen_ = false;
}

void Shop::Skill1Upgrade() {
  ChooseSkill(1);
}

void Shop::Skill2Upgrade() {
  ChooseSkill(2);
}

void Shop::Skill3Upgrade() {
  ChooseSkill(3);
}

void Shop::NoticeClose() {
  board_->RemoveChildByTag(kTagMessagePopup);
  popupOpen_ = false;
}

void Shop::NoticeSetClose() {
  board_->RemoveChildByTag(kTagGoldPopup);
  popupOpen_ = false;
  // Lowers the flag that ShowPartyNotice raised for the gold popup; left up, it would block Buy.
  resultNoticeOpen_ = false;
}

void Shop::CloseNoticeNewSkill() {
  board_->RemoveChildByTag(kTagSkillPopup);
  popupOpen_ = false;
}

}  // namespace dd
