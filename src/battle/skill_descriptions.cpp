/*
 * Formats the line that describes a skill, from its level and the factor tables in Info;
 * ChooseSkill returns it as the message of an armed skill. The MP figures are worked out here
 * apart from SkillCostFor, so a change of cost has to be made in both places.
 */
#include "battle/attack_scripts.h"
#include "battle/skill_rules.h"
#include "platform/text_format.h"

namespace dd {

std::string SkillDescription(int character, int skill, const Info& info) {
  // Keeps the skillLv lookup below in range; anything else gets an empty text.
  if (character < 0 || character >= kCharacterCount || skill < 1 || skill > 3) return {};
  int s = info.skillLv[character][skill - 1];
  int i = SkillIndex(s);
  int t = info.skillLv[kNinja][2];
  // The key joins both numbers, so 12 is skill 2 of character 1.
  switch (character * 10 + skill) {
    case 1:
      // At level 2 this reads MP 15 and effect 7. The bleeding turns come from the table for a
      // valid level and are 3 otherwise.
      return FormatText("[Rush]MP : %d EFFECT : %d+ATK(0.2) +Bleeding%d", 5 * s + 5, 2 * s + 3,
                        SkillLevelValid(s) ? info.rushBleedTurns[i] : 3);
    case 2:
      return FormatText("[Ambush]MP : %d EFFECT : %d+ATK(%3.1f)", 5 * s + 15, info.ambushBonus[i],
                        static_cast<double>(info.ambushFactor[i]));
    case 3:
      return FormatText("[Focus] MP : %d EFFECT : %d+ATK(%3.1f)", 5 * s + 25, info.focusBonus[i],
                        static_cast<double>(info.focusFactor[i]));
    case 11:
      return FormatText("[Focus]MP : %d, Effect : Increasing ATK(%3.1f)", 5 * s + 5,
                        MonkFocusFactor(s));
    case 12:
      // Level 3 shows 0.3; an invalid level shows 0.1.
      return FormatText("[Chakra]MP Cost : %d Effect : +MAXHP(%3.1f)", 5 * s + 15,
                        SkillLevelValid(s) ? 0.1 * s : 0.1);
    case 13:
      return FormatText("[Beating]MP Cost : %d Effect : %d+ATK(%3.1f)+fainting", 5 * s + 25,
                        2 * s + 8, 1.0);
    case 21:
      return FormatText("[Rapine]MP : %d, Effect : ATK(%3.1f)& +Money", 5 * s + 15, 0.5);
    case 22:
      return FormatText("[Clocking]MP : %d EFFECT : %d+ATK(%3.1f) +Hide", 5 * s + 15, t + 4, 0.2);
    case 23:
      // Shows the MP that is taken, not the larger amount SkillCostFor requires: at level 1 that
      // is 30 shown against 70 required.
      return FormatText("[Shadow]MP : %d Effect : ?+ATK(%3.1f)", 5 * s + 25, 1.0);
    case 31:
      return FormatText("[ThunderBall]MP : %d, Effect : %d+ATK(%3.1f)+Fainting", 10 * s + 90,
                        2 * s + 8, 0.2);
    case 32:
      // One decimal is printed, so the 0.24 of level 1 appears as 0.2 and the 0.32 of level 3 as
      // 0.3.
      return FormatText("[IceBall]MP : %d Effect : ATK(%3.1f) -MonsterATK(%3.1f)", 10 * s + 190,
                        0.2, 0.2 + 0.04 * s);
    case 33:
      return FormatText("[METEO]MP : %d Effect : %d+ATK(%3.1f)", 10 * s + 390, t + 9, 2.0);
    case 41:
      return FormatText("[Fury] Effect : ATK + ATK(%3.1f)",
                        static_cast<double>(info.furyFactor[i]));
    case 42:
      return FormatText("[Fury02] Effect : ATK + ATK(%3.1f)",
                        static_cast<double>(info.fury2Factor[i]));
    default:
      return FormatText("[Fury03] Effect : ATK + ATK(%3.1f)",
                        static_cast<double>(info.fury3Factor[i]));
  }
}

}  // namespace dd
