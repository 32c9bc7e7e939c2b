#pragma once

#include <string>

#include "battle/combatants.h"
#include "platform/random.h"
#include "state/info.h"

namespace dd {

constexpr const char* kUnlearnedSkillText = "This unlearned skill is not avaliable now";
constexpr const char* kOutOfControlText = "Out of control!!";

// How many of the three skills a character level offers: none at 1, then 1, 2 and all three.
int SkillsOffered(int characterLevel);
inline bool SkillOffered(int characterLevel, int skill) {
  return skill >= 1 && skill <= SkillsOffered(characterLevel);
}

// What a skill asks of the hero's MP at skill level s. A shortfall with MP at or above
// `silentFrom` is ignored without a word (-1: never silent).
struct SkillCost {
  int requirement = 0;
  int cost = 0;
  const char* notEnough = "";
  int silentFrom = -1;
};
SkillCost SkillCostFor(int character, int skill, int s);

// The yellow line that tells what an armed skill does.
std::string SkillDescription(int character, int skill, const Info& info);

enum class SkillChoiceKind { kArmed, kNotEnough, kIgnored };

struct SkillChoice {
  SkillChoiceKind kind = SkillChoiceKind::kIgnored;
  std::string message;  // the not-enough text or the description
  int furyLook = -1;    // the viking's fury picture 0..2, or -1
};

// The run values that some skills set when they are chosen.
struct SkillRunValues {
  int baseAtk = 0;
  int coinsToDrop = 0;
  int coinsDropped = 0;
};

// A touch on skill 1..3 of the active character: pays, arms and describes it, or refuses. The
// mage's Meteo draws its meteor count here; the viking's furies raise her ATK at once.
SkillChoice ChooseSkill(Rng& rng, int character, int skill, const Info& info, BattleState& battle,
                        CombatHero& hero, SkillRunValues& run);

bool AnyFury(const BattleState& battle);

}  // namespace dd
