/*
 * Builds notices as small node trees: a picture sprite holding text labels and one menu of answer
 * buttons. Showing and refilling share the same fill step, so both lay out their contents alike.
 * The key lookups at the end find a button by its column on the answer sheet, so they depend on
 * the buttons being cut from that sheet here.
 */
#include "screen/notice_box.h"

#include "platform/engine/key_touch.h"
#include "platform/engine/label.h"
#include "platform/engine/label_fit.h"
#include "platform/engine/menu.h"

namespace dd {
namespace {

constexpr float kButtonHeight = 46;

void Fill(Node& notice, const std::vector<NoticeText>& lines, const NoticeAnswers& answers) {
  for (const NoticeText& line : lines) AddNoticeText(notice, line);
  auto menu = Menu::Create();
  for (const NoticeAnswer& answer : answers.buttons) {
    auto button = AnswerButton(answer.button, answer.callback);
    button->SetTag(answer.tag);
    menu->AddItem(std::move(button));
  }
  menu->AlignItemsHorizontallyWithPadding(answers.padding);
  menu->SetPosition(answers.at);
  notice.AddChild(std::move(menu), answers.z);
}

}  // namespace

std::shared_ptr<MenuItem> AnswerButton(NoticeButton button, MenuCallback callback) {
  // The column follows the enum's order: kBuy starts at x 0, kOk at 68 and kNo at 136, with the
  // pressed look 46 lower.
  const float x = AnswerCellX(button);
  return MenuItem::Create(Picture(kAnswerSheet, {x, 0, kAnswerWidth, kButtonHeight}),
                          Picture(kAnswerSheet, {x, kButtonHeight, kAnswerWidth, kButtonHeight}),
                          std::move(callback));
}

Sprite* ShowNotice(Node& parent, const NoticeSpot& spot, const std::vector<NoticeText>& lines,
                   const NoticeAnswers& answers) {
  auto notice = Sprite::Create(kNoticePicture);
  notice->SetPosition(spot.at);
  Fill(*notice, lines, answers);
  return parent.AddChild(std::move(notice), spot.z, spot.tag);
}

void RefillNotice(Node& notice, const std::vector<NoticeText>& lines,
                  const NoticeAnswers& answers) {
  // Labels and buttons from before are taken off the notice, while its own place, z-order and tag
  // stay.
  notice.RemoveAllChildren();
  Fill(notice, lines, answers);
}

Label* AddNoticeText(Node& notice, const NoticeText& line) {
  // The width alone decides: a box with a height but no width still gives a single unbroken line.
  auto label = line.box.width > 0 ? Label::Create(line.text, line.font, line.size, line.box,
                                                  line.align, line.alignV)
                                  : Label::Create(line.text, line.font, line.size);
  if (line.onCentre) {
    label->SetPosition(notice.ContentSize().width * 0.5f, notice.ContentSize().height * 0.5f);
  } else {
    label->SetAnchorPoint({0, 0});
    label->SetPosition(line.at);
  }
  // Shrinking comes last, once the label has its text, font and box to measure.
  if (line.fitHeight > 0) ShrinkToHeight(*label, line.fitHeight);
  return notice.AddChild(std::move(label), line.z, line.tag);
}

KeyTarget NoticeYes(const Node& root) {
  // The OK column is in this list and in the one for no, so a lone OK answers both.
  return FrontSheetButton(root, kAnswerSheet,
                          {AnswerCellX(NoticeButton::kOk), AnswerCellX(NoticeButton::kBuy)});
}

KeyTarget NoticeNo(const Node& root) {
  return FrontSheetButton(root, kAnswerSheet,
                          {AnswerCellX(NoticeButton::kNo), AnswerCellX(NoticeButton::kOk)});
}

}  // namespace dd
