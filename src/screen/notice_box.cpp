#include "screen/notice_box.h"

#include "platform/engine/key_touch.h"

namespace dd {
namespace {

constexpr const char* kAnswerSheet = "img_btn_shop01(68x46).png";
// The columns of the answer sheet.
constexpr float kBuyCell = 0;
constexpr float kYesCell = 68;
constexpr float kNoCell = 136;

}  // namespace

KeyTarget NoticeYes(const Node& root) {
  return FrontSheetButton(root, kAnswerSheet, {kYesCell, kBuyCell});
}

KeyTarget NoticeNo(const Node& root) {
  return FrontSheetButton(root, kAnswerSheet, {kNoCell, kYesCell});
}

}  // namespace dd
