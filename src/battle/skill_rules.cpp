/*
 * Decides how many skills a level offers, what a skill costs and what choosing it changes.
 * ChooseSkill reads the skill's level from Info, then either raises the viking's ATK or checks and
 * takes MP by SkillCostFor. A choice that is refused or ignored returns before the hero, the
 * battle or the run values are touched.
 */
#include "battle/skill_rules.h"

#include "battle/attack_scripts.h"

namespace dd {

int SkillsOffered(int characterLevel) {
  // The thresholds are tested from the top down, so level 5 passes the first test by and gets 2.
  if (characterLevel >= 6) return 3;
  if (characterLevel >= 4) return 2;
  if (characterLevel >= 2) return 1;
  return 0;
}

SkillCost SkillCostFor(int character, int skill, int s) {
  // The game's own wording differs from skill to skill; the texts are kept as they were.
  static constexpr const char* kTypo = "Not enought MP";
  static constexpr const char* kPlain = "Not enough MP";
  switch (character * 10 + skill) {
    case 1:
      return {5 * s + 5, 5 * s + 5, kTypo};
    case 2:
      return {5 * s + 15, 5 * s + 15, kPlain};
    case 3:
      return {5 * s + 25, 5 * s + 25, kPlain};
    case 11:
      return {5 * s + 5, 5 * s + 5, kTypo};
    case 12:
      return {5 * s + 15, 5 * s + 15, kPlain};
    case 13:
      // At level 2 the need is 35, so 30 to 34 MP is ignored silently and less than 30 brings the
      // message. At level 1 the need is itself 30, so no shortfall is silent.
      return {5 * s + 25, 5 * s + 25, "Not Enough MP", 30};
    case 21:
      return {5 * s + 15, 5 * s + 15, kTypo};
    case 22:
      return {5 * s + 15, 5 * s + 15, kPlain, 20};
    case 23:
      // Shadow asks for much more MP than it takes.
      return {5 * s + 65, 5 * s + 25, kPlain};
    case 31:
      return {10 * s + 90, 10 * s + 90, kTypo};
    case 32:
      return {10 * s + 190, 10 * s + 190, kPlain};
    case 33:
      return {10 * s + 390, 10 * s + 390, kPlain};
    default:
      return {};  // the viking's furies are free; anything else is not a skill
  }
}

bool AnyFury(const BattleState& battle) {
  return battle.furyFlags[0] || battle.furyFlags[1] || battle.furyFlags[2];
}

namespace {

const float* FuryTable(const Info& info, int skill) {
  return skill == 1 ? info.furyFactor : skill == 2 ? info.fury2Factor : info.fury3Factor;
}

}  // namespace

SkillChoice ChooseSkill(Rng& rng, int character, int skill, const Info& info, BattleState& battle,
                        CombatHero& hero, SkillRunValues& run) {
  SkillChoice choice;
  if (skill < 1 || skill > 3 || character < 0 || character >= kCharacterCount) return choice;
  int s = info.skillLv[character][skill - 1];
  if (character == kViking) {
    float c = FuryTable(info, skill)[SkillIndex(s)];
    // Built from baseAtk, not the current ATK, so a second fury replaces the first one's gain
    // instead of adding to it, though both flags stay set. Base 20 with factor 0.5 gives 30, and
    // fractions are cut off.
    hero.atk = static_cast<int>(run.baseAtk + run.baseAtk * c);
    battle.furyFlags[skill - 1] = true;
    choice.kind = SkillChoiceKind::kArmed;
    choice.furyLook = skill - 1;
    choice.message = SkillDescription(character, skill, info);
    return choice;
  }
  SkillCost need = SkillCostFor(character, skill, s);
  if (hero.mp < need.requirement) {
    // The choice still has its default kind here, kIgnored, with an empty message.
    if (need.silentFrom >= 0 && hero.mp >= need.silentFrom) return choice;
    choice.kind = SkillChoiceKind::kNotEnough;
    choice.message = need.notEnough;
    return choice;
  }
  hero.mp -= need.cost;
  // Holds the skill number 1..3 without the character; the viking's branch returns earlier and
  // leaves it alone.
  battle.attackType = skill;
  if (character == kMage && skill == 3) {
    run.coinsToDrop = DrawMeteorCount(rng);  // the coin counters count meteors
    run.coinsDropped = 0;
  }
  choice.kind = SkillChoiceKind::kArmed;
  choice.message = SkillDescription(character, skill, info);
  return choice;
}

}  // namespace dd
