#include "hub/option_settings.h"
#include "hub/rank_scene.h"
#include "platform/services.h"
#include "screen/notice_box.h"
#include "state/game_sound.h"
#include "state/info.h"

namespace dd {

namespace {

constexpr int kConfirmationTag = 0;
constexpr const char* kClick = "se_push_btn.wav";
constexpr const char* kAnswerSheet = "img_btn_shop01(68x46).png";
constexpr const char* kResetQuestion = "Reset selected character, are you sure?";

}  // namespace

Node* RankScene::ResetConfirmation() const {
  Node* page = OptionPicture();
  return page ? page->GetChildByTag(kConfirmationTag) : nullptr;
}

void RankScene::CharacterReset() {
  Node* page = OptionPicture();
  if (!page || ResetConfirmation()) return;
  PlayEffect(kClick);
  OptionMenu()->SetTouchEnabled(false);

  auto notice = Sprite::Create(kNoticePicture);
  const Size pageSize = page->ContentSize();
  notice->SetPosition(pageSize.width * 0.5f, pageSize.height * 0.5f);
  auto text = Label::Create(kResetQuestion, "", 16, Size{240, 50}, TextAlignH::kCenter,
                            TextAlignV::kCenter);
  text->SetColor({255, 255, 255});
  text->SetAnchorPoint({0, 0});
  text->SetPosition(25, 50);
  notice->AddChild(std::move(text));

  auto yes = MenuItemImage::Create(Picture(kAnswerSheet, Rect{68, 0, 68, 46}),
                                   Picture(kAnswerSheet, Rect{68, 46, 68, 46}),
                                   [this](Node*) { CharacterResetDo(); });
  auto no = MenuItemImage::Create(Picture(kAnswerSheet, Rect{136, 0, 68, 46}),
                                  Picture(kAnswerSheet, Rect{136, 46, 68, 46}),
                                  [this](Node*) { CharacterResetCancel(); });
  auto menu = Menu::Create({yes, no});
  menu->AlignItemsHorizontallyWithPadding(3);
  menu->SetPosition(210, 30);
  notice->AddChild(std::move(menu));
  page->AddChild(std::move(notice), 0, kConfirmationTag);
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
