#pragma once

#include "platform/engine/key.h"

namespace dd {

class Node;

// Every notice of the game answers with buttons cut from one sheet. Of the front-most notice
// under root: its yes or OK (the shop's Buy), and its no or cancel, or its OK when that is all
// it has.
KeyTarget NoticeYes(const Node& root);
KeyTarget NoticeNo(const Node& root);

}  // namespace dd
