#pragma once

#include <string>
#include <vector>

#include "platform/engine/key.h"
#include "platform/engine/menu_item.h"

namespace dd {

class Label;
class Node;

// The picture every notice of the game is drawn on.
inline constexpr const char* kNoticePicture = "img_popup_notice(190x140).png";

// The buttons of the answer sheet every notice answers with, by their column of the sheet.
enum class NoticeButton { kBuy, kOk, kNo };
// A yes is the OK's picture.
inline constexpr NoticeButton kNoticeYes = NoticeButton::kOk;

// The sheet the answers are cut from, and where a button's cell starts on it; the pressed look
// is the cell below.
inline constexpr const char* kAnswerSheet = "img_btn_shop01(68x46).png";
inline constexpr float kAnswerWidth = 68;
constexpr float AnswerCellX(NoticeButton button) {
  return static_cast<float>(button) * kAnswerWidth;
}

// One of the sheet's buttons, normal above pressed.
std::shared_ptr<MenuItem> AnswerButton(NoticeButton button, MenuCallback callback);

// A block of text on a notice, placed by its lower-left corner and broken to fit its box; without
// a box width it is one line as long as it needs.
// Every field has its default here, so a notice names only the fields it sets.
struct NoticeText {
  std::string text;
  Vec2 at = {};
  float size = 16;
  Size box = {};
  TextAlignH align = TextAlignH::kLeft;
  TextAlignV alignV = TextAlignV::kTop;
  std::string font = {};
  int z = 0;
  int tag = kNoTag;
  // Where something else takes the box's lower part: the font shrinks until the lines end within
  // this height from the box's top. Zero lets them run the whole box.
  float fitHeight = 0;
  // Stands centred on the notice, however large its picture is, in place of standing at `at`.
  bool onCentre = false;
};

struct NoticeAnswer {
  NoticeButton button = NoticeButton::kOk;
  MenuCallback callback = {};
  int tag = kNoTag;
};

// The row of buttons of a notice, centred on a point of it, the padding apart.
struct NoticeAnswers {
  Vec2 at = {};
  std::vector<NoticeAnswer> buttons = {};
  float padding = 0;
  int z = 0;
};

// Where a notice stands on its parent: its centre, its z-order and tag there.
struct NoticeSpot {
  Vec2 at = {};
  int z = 0;
  int tag = kNoTag;
};

// Puts a new notice with its texts and answers on parent; returns it for anything a screen adds.
Sprite* ShowNotice(Node& parent, const NoticeSpot& spot, const std::vector<NoticeText>& lines,
                   const NoticeAnswers& answers);
// Empties an open notice and fills it again, where the answer to a question takes its place.
void RefillNotice(Node& notice, const std::vector<NoticeText>& lines, const NoticeAnswers& answers);
// One more text on an open notice, above what it holds at the same z-order.
Label* AddNoticeText(Node& notice, const NoticeText& line);

// Of the front-most notice under root: its yes or OK (the shop's Buy), and its no or cancel, or
// its OK when that is all it has.
KeyTarget NoticeYes(const Node& root);
KeyTarget NoticeNo(const Node& root);

}  // namespace dd
