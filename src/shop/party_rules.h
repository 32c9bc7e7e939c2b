#pragma once

#include "state/level_caps.h"

namespace dd {

class Info;
class KeyValueStore;

constexpr const char* kMaxLevelText = "This Character reached MaxLv.";
constexpr const char* kHireColleagueText = "Hire a colleague.";
// The waiting button's own wording, without the full stop.
constexpr const char* kHireColleagueWaitingText = "Hire a colleague";
constexpr const char* kFightsAloneText = "She fights alone!!";
constexpr const char* kLearnedSkillText = "learned the skill";
constexpr const char* kSelectSkillText = "Select to upgrade skill.";

// The shop's name of skill 1..3 of a character ("[RUSH]"); "" outside the roster.
const char* ShopSkillName(int character, int skill);

// What the next level of a character at `level` costs; the label, the check and the charge all
// use it. The mage levels at the warriors' rate, the viking at double the level part.
int LevelUpPrice(int character, int level);

// kNotSaved: the level and the gold could not be saved, so neither changed.
enum class LevelUpKind { kLevelled, kMaxLevel, kNotEnoughGold, kNotSaved };

struct LevelUp {
  LevelUpKind kind = LevelUpKind::kNotEnoughGold;
  int newLevel = 0;
  int learnedSkill = 0;      // 1..3 when the new level unlocks a skill
  bool chooseSkill = false;  // the new level lets one skill go up
  const char* message = "";  // the refusal, empty after a level-up
};

// The level-up button for the active character, its level read from the store. Writes the level
// on success, then the gold in every case, then flushes.
LevelUp LevelUpActive(Info& info, KeyValueStore& store);

// A skill below the top level can still be raised.
bool SkillCanGoUp(const Info& info, int character, int skill);
// The skill-choice button: one level more, written and flushed. False (and nothing kept) for a
// skill already at the top or a level the store could not save.
bool UpgradeSkill(Info& info, KeyValueStore& store, int character, int skill);

struct PartyChange {
  bool changed = false;
  const char* message = "";  // the popup to show, empty for none
};

// The character button: the next hired character in turn becomes active and nobody waits.
// Writes the waiting character, then the active one, then flushes.
PartyChange ChangeCharacter(Info& info, KeyValueStore& store);

// The waiting button: the next hired character among the first four, neither the active one nor
// the one already waiting. The viking fights alone. Writes the waiting character and flushes.
PartyChange ChangeWaitingCharacter(Info& info, KeyValueStore& store);

}  // namespace dd
