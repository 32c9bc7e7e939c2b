/*
 * Maps a character's skill to its rectangle on the icon sheet and derives the pressed cell from
 * the normal one, so the two stay paired.
 */
#include "battle/skill_icons.h"

#include "state/info.h"

namespace dd {

Rect SkillIconCell(int character, int skill) {
  static constexpr float kColumns[] = {0, 148, 296};
  static constexpr float kMageColumns[] = {148, 0, 296};
  // A skill outside 1..3 uses the first entry instead of reading past the table.
  const int k = skill >= 1 && skill <= 3 ? skill - 1 : 0;
  const float x = (character == kMage ? kMageColumns : kColumns)[k];
  return {x, 75.0f * static_cast<float>(character), 74, 75};
}

Rect PressedSkillIconCell(int character, int skill) {
  Rect cell = SkillIconCell(character, skill);
  cell.x += 74;
  return cell;
}

}  // namespace dd
