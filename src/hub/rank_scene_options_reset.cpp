/*
 * Asks before the selected character is reset, and carries out the answer. The question is a child
 * of the option page, and its presence is the only sign that an answer is awaited. The option menu
 * is switched off while it is up, and both answers remove it and switch the menu on again.
 */
#include "hub/option_settings.h"
#include "hub/rank_scene.h"
#include "platform/services.h"
#include "screen/notice_box.h"
#include "state/game_sound.h"
#include "state/info.h"

namespace dd {

namespace {

// The page's own children use tags 1 and 2, so 0 is free on it.
constexpr int kConfirmationTag = 0;
constexpr const char* kClick = "se_push_btn.wav";
constexpr const char* kResetQuestion = "Reset selected character, are you sure?";

}  // namespace

Node* RankScene::ResetConfirmation() const {
  Node* page = OptionPicture();
  return page ? page->GetChildByTag(kConfirmationTag) : nullptr;
}

void RankScene::CharacterReset() {
  Node* page = OptionPicture();
  // Does nothing without an open option page, or when the question is already up, so it is never
  // stacked twice.
  if (!page || ResetConfirmation()) return;
  PlayEffect(kClick);
  OptionMenu()->SetTouchEnabled(false);

  const Size pageSize = page->ContentSize();
  ShowNotice(*page, {{pageSize.width * 0.5f, pageSize.height * 0.5f}, 0, kConfirmationTag},
             {{kResetQuestion, {25, 50}, 16, {240, 50}, TextAlignH::kCenter, TextAlignV::kCenter}},
             {{210, 30},
              {{kNoticeYes, [this](Node*) { CharacterResetDo(); }},
               {NoticeButton::kNo, [this](Node*) { CharacterResetCancel(); }}},
              3});
}

void RankScene::CharacterResetDo() {
  PlayEffect("se_reset_character.wav");
  // Each write is durable on its own; the reset needs no flush.
  ResetCharacter(g_Info, *Platform().store, g_Info.selectedChar);
  if (Node* page = OptionPicture()) page->RemoveChildByTag(kConfirmationTag);
  if (Menu* menu = OptionMenu()) menu->SetTouchEnabled(true);
}

void RankScene::CharacterResetCancel() {
  PlayEffect(kClick);
  if (Menu* menu = OptionMenu()) menu->SetTouchEnabled(true);
  if (Node* page = OptionPicture()) page->RemoveChildByTag(kConfirmationTag);
}

}  // namespace dd
