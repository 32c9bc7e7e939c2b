#pragma once

#include <functional>

#include "platform/engine/node.h"

namespace dd {

// Rows of "img_battle_title(186x114).png" under the emblem.
constexpr float kBattleHeadlineY = 158;
constexpr float kVictoryHeadlineY = 246;

// The black veil (layer tag 1, z 10) with the emblem and a headline on it: the title settles from
// 4 to 0.7 in 0.5 s, shows for a second, turns to screen blending, and then `done` runs. Returns
// the veil, which the caller removes when it is done with it.
Node* ShowBattleTitle(Node* layer, float headlineY, std::function<void()> done);

}  // namespace dd
