/*
 * Changes a setting or a character's levels in the in-memory record and the store together, so the
 * two agree after each call. The switches flush at once; the reset runs inside a SavedAction and
 * ends with its Commit.
 */
#include "hub/option_settings.h"

#include "platform/key_value_store.h"
#include "state/data_keys.h"
#include "state/game_speed.h"
#include "state/info.h"
#include "state/saved_action.h"

namespace dd {

void ToggleSound(Info& info, KeyValueStore& store) {
  info.soundOn = !info.soundOn;
  store.SetBool(keys::SoundState(), info.soundOn);
  store.Flush();
}

void CycleGameSpeed(Info& info, KeyValueStore& store) {
  info.gameSpeed = NextGameSpeed(info.gameSpeed);
  store.SetInt(kGameSpeedKey, info.gameSpeed);
  store.Flush();
}

void ResetCharacter(Info& info, KeyValueStore& store, int character) {
  if (character < 0 || character >= kCharacterCount) return;
  SavedAction saving(info, store);
  for (int skill = 1; skill <= kSkillsPerCharacter; ++skill) {
    store.SetInt(keys::SkillLv(character, skill), 1);
    // Skills count from 1 in the store's keys but from 0 in the record, so skill 1 goes to slot 0.
    info.skillLv[character][skill - 1] = 1;
  }
  store.SetInt(keys::CharacterLv(character), 1);
  info.level[character] = 1;
  saving.Commit();
}

}  // namespace dd
