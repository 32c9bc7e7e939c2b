#pragma once

#include "platform/engine/key.h"

namespace dd {

class Node;

// The picture every notice of the game is drawn on.
inline constexpr const char* kNoticePicture = "img_popup_notice(190x140).png";

// Every notice of the game answers with buttons cut from one sheet. Of the front-most notice
// under root: its yes or OK (the shop's Buy), and its no or cancel, or its OK when that is all
// it has.
KeyTarget NoticeYes(const Node& root);
KeyTarget NoticeNo(const Node& root);

}  // namespace dd
