#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/engine.h"

namespace dd {

// One block of white text in a pub notice, placed by its lower-left corner and broken to fit its
// box.
struct PubNoticeText {
  std::string text;
  float x = 0.0f;
  float y = 0.0f;
  Size box;
  TextAlignH align = TextAlignH::kLeft;
};

// A button of "img_btn_shop01(68x46).png": its column of the sheet, normal above pressed.
struct PubNoticeButton {
  float cellX = 0.0f;
  MenuCallback callback;
};
constexpr float kOkButtonCell = 68.0f;
constexpr float kYesButtonCell = 68.0f;
constexpr float kNoButtonCell = 136.0f;

// The notice picture, centred on the given point of its parent.
std::shared_ptr<Sprite> PubNoticeBox(Vec2 at);
// Puts texts and a row of buttons, the given points apart, into a notice box.
void FillPubNotice(Node& box, const std::vector<PubNoticeText>& texts, Vec2 menuAt, float padding,
                   std::vector<PubNoticeButton> buttons);

}  // namespace dd
