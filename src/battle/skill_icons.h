#pragma once

#include "platform/engine/geometry.h"

namespace dd {

constexpr const char* kSkillIconSheet = "img_icon_skill01(74x75).png";

// The normal cell of a character's skill icon (skill 1..3) on the skill sheet; the cell 74 to
// its right is the pressed look, which the shop also shows for a skill at its top level. One row
// per character; the mage's first two skills sit in each other's columns. The battle's skill
// menu and the shop cut the same cells, so the two screens always show the same icon.
Rect SkillIconCell(int character, int skill);
Rect PressedSkillIconCell(int character, int skill);

}  // namespace dd
