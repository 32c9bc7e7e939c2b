/*
 * Carries out the shop's level-up, skill, character and waiting buttons on the party. Each change
 * goes into Info in memory and into the store under one saved action, so the two move together,
 * and the caller gets back a small result with the popup text. LevelUpActive and ChangeCharacter
 * pass their Try function to RunSavedAction with a second function for the failed save, while
 * UpgradeSkill and ChangeWaitingCharacter hold a SavedAction and commit it themselves.
 */
#include "shop/party_rules.h"

#include "platform/key_value_store.h"
#include "shop/shop_goods.h"
#include "state/data_keys.h"
#include "state/info.h"
#include "state/saved_action.h"
#include "state/stored_ranges.h"

namespace dd {

namespace {

constexpr const char* kSkillNames[kCharacterCount][kSkillsPerCharacter] = {
    {"[RUSH]", "[AMBUSH]", "[FOCUS]"},     {"[FOCUS]", "[CHAKRA]", "[BEATING]"},
    {"[RAPINE]", "[CLOKING]", "[SHADOW]"}, {"[ThunderBall]", "[IceBall]", "[METEO]"},
    {"[FURY01]", "[FURY02]", "[FURY03]"},
};

// Characters count from 0 but skills from 1, which is why the tables here are indexed with skill -
// 1.
bool ValidSkill(int character, int skill) {
  return character >= 0 && character < kCharacterCount && skill >= 1 &&
         skill <= kSkillsPerCharacter;
}

// The new levels that unlock skill 1, 2 and 3 in the battle menu.
int SkillLearnedAt(int level) {
  switch (level) {
    case 2:
      return 1;
    case 4:
      return 2;
    case 6:
      return 3;
    default:
      return 0;
  }
}

// The range test comes first, so a value such as -1 never indexes the active array.
bool Hired(const Info& info, int character) {
  return character >= 0 && character < kCharacterCount && info.active[character];
}

}  // namespace

const char* ShopSkillName(int character, int skill) {
  return ValidSkill(character, skill) ? kSkillNames[character][skill - 1] : "";
}

int LevelUpPrice(int character, int level) {
  // At level 3 the viking pays 200 * 3 + 200 = 800 and the others 100 * 3 + 200 = 500.
  return character == kViking ? 200 * level + 200 : 100 * level + 200;
}

namespace {

LevelUp TryLevelUp(Info& info, KeyValueStore& store) {
  const int c = info.selectedChar;
  const int level = ReadInRange(store, DataKey::kCharacterLv, c);
  LevelUp result;
  // The price is that of the current level. With 500 gold a level 3 mage can just pay, ends with
  // 0, reaches level 4 and learns skill 2.
  if (info.money >= LevelUpPrice(c, level) && level < kMaxCharacterLevel) {
    info.money -= LevelUpPrice(c, level);
    store.SetInt(keys::CharacterLv(c), level + 1);
    // Read back through the range check, so memory holds what later reads of the store will give.
    const int stored = ReadInRange(store, DataKey::kCharacterLv, c);
    if (c >= 0 && c < kCharacterCount) info.level[c] = stored;
    result.kind = LevelUpKind::kLevelled;
    result.newLevel = level + 1;
    result.learnedSkill = SkillLearnedAt(result.newLevel);
    // Levels 2, 4 and 6 unlock a skill; from 8 on, each even level offers a choice instead.
    result.chooseSkill = result.newLevel >= 8 && result.newLevel % 2 == 0;
  } else if (level >= kMaxCharacterLevel) {
    // Reached whatever the gold, so a rich or poor character at the cap gets the same answer.
    result.kind = LevelUpKind::kMaxLevel;
    result.message = kMaxLevelText;
  } else {
    result.kind = LevelUpKind::kNotEnoughGold;
    result.message = kNotEnoughGoldText;
  }
  store.SetInt(keys::Money(), info.money);
  return result;
}

// The popup a change shows when it could not be saved.
PartyChange NotChanged(const char* text, const PartyChange&) {
  // The unused second parameter gives this the shape RunSavedAction expects of its failure
  // function.
  return {false, text};
}

}  // namespace

LevelUp LevelUpActive(Info& info, KeyValueStore& store) {
  const LevelUp result = RunSavedAction(
      info, store, [&] { return TryLevelUp(info, store); },
      [](const char* text, LevelUp tried) {
        // A refusal changed nothing, so it still says why; only a level-up becomes undone.
        if (tried.kind == LevelUpKind::kLevelled)
          tried = {LevelUpKind::kNotSaved, 0, 0, false, text};
        return tried;
      });
  store.Flush();
  return result;
}

bool SkillCanGoUp(const Info& info, int character, int skill) {
  return ValidSkill(character, skill) && info.skillLv[character][skill - 1] < kMaxSkillLevel;
}

bool UpgradeSkill(Info& info, KeyValueStore& store, int character, int skill) {
  // Leaves before the saved action opens, so a refusal writes nothing.
  if (!SkillCanGoUp(info, character, skill)) return false;
  SavedAction saving(info, store);
  int& level = info.skillLv[character][skill - 1];
  level += 1;
  store.SetInt(keys::SkillLv(character, skill), level);
  const bool saved = saving.Commit();
  store.Flush();
  return saved;
}

namespace {

PartyChange TryChangeCharacter(Info& info, KeyValueStore& store) {
  info.waitingChar = -1;
  store.SetInt(keys::SelectedWaitingCha(), -1);
  PartyChange change{false, kHireColleagueText};
  const int c = info.selectedChar;
  for (int step = 1; step < kCharacterCount; ++step) {
    // Adding the count before the second remainder keeps the index in range even for a negative c.
    // From character 3 of five the steps try 4, 0, 1 and 2.
    const int next = (((c + step) % kCharacterCount) + kCharacterCount) % kCharacterCount;
    if (next != c && Hired(info, next)) {
      info.selectedChar = next;
      change = {true, ""};
      break;
    }
  }
  store.SetInt(keys::SelectedCha(), info.selectedChar);
  return change;
}

}  // namespace

PartyChange ChangeCharacter(Info& info, KeyValueStore& store) {
  const PartyChange change = RunSavedAction(
      info, store, [&] { return TryChangeCharacter(info, store); }, NotChanged);
  store.Flush();
  return change;
}

PartyChange ChangeWaitingCharacter(Info& info, KeyValueStore& store) {
  const int c = info.selectedChar;
  // Answered before any saved action begins, so the waiting place stays as it was.
  if (c == kViking) {
    store.Flush();
    return {false, kFightsAloneText};
  }
  SavedAction saving(info, store);
  // The viking never waits: the search runs over the first four only.
  constexpr int kWaiters = kViking;
  const int w = info.waitingChar;
  // The search goes on from the one waiting, or from the active character when nobody waits. With
  // 0 active and 1 waiting it tries 2, 3, 0 and 1, and passes over the last two.
  const int from = w == -1 ? c : w;
  // Only the warrior gets a popup when nobody else is found; for the others the text is empty.
  PartyChange change{false, c == kWarrior ? kHireColleagueWaitingText : ""};
  for (int step = 1; step <= kWaiters; ++step) {
    const int next = (((from + step) % kWaiters) + kWaiters) % kWaiters;
    if (next != c && next != w && Hired(info, next)) {
      info.waitingChar = next;
      change = {true, ""};
      break;
    }
  }
  store.SetInt(keys::SelectedWaitingCha(), info.waitingChar);
  if (!saving.Commit()) change = NotChanged(saving.NotSavedText(), change);
  store.Flush();
  return change;
}

}  // namespace dd
