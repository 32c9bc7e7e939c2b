/*
 * Builds the pub's notices in two steps: PubNoticeBox makes the placed picture, and FillPubNotice
 * adds the text labels and one menu of buttons to it as children.
 */
#include "dungeon/pub_notice.h"
#include "screen/notice_box.h"

namespace dd {

namespace {

constexpr const char* kButtonSheet = "img_btn_shop01(68x46).png";
constexpr float kTextSize = 16.0f;

}  // namespace

std::shared_ptr<Sprite> PubNoticeBox(Vec2 at) {
  auto box = Sprite::Create(kNoticePicture);
  box->SetPosition(at);
  return box;
}

void FillPubNotice(Node& box, const std::vector<PubNoticeText>& texts, Vec2 menuAt, float padding,
                   std::vector<PubNoticeButton> buttons) {
  for (const PubNoticeText& line : texts) {
    auto label = Label::Create(line.text, "", kTextSize, line.box, line.align);
    label->SetColor({255, 255, 255});
    label->SetAnchorPoint({0, 0});
    label->SetPosition(line.x, line.y);
    box.AddChild(std::move(label), 2);
  }
  auto menu = Menu::Create();
  // The list is the function's own copy, so each callback can be moved out of it.
  for (PubNoticeButton& button : buttons) {
    // The pressed cell lies 46 pixels below the normal one: a cellX of 136 uses (136, 0) and (136,
    // 46).
    menu->AddItem(MenuItem::Create(Picture(kButtonSheet, {button.cellX, 0, 68, 46}),
                                   Picture(kButtonSheet, {button.cellX, 46, 68, 46}),
                                   std::move(button.callback)));
  }
  menu->AlignItemsHorizontallyWithPadding(padding);
  menu->SetPosition(menuAt);
  box.AddChild(std::move(menu), 2);
}

}  // namespace dd
