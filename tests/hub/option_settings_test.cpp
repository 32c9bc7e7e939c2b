/*
 * Checks the two actions of the option page, the sound switch and the character reset, as
 * functions that change the Info record and the store together. Each test compares both sides,
 * since a change made in one alone would be lost or undone at the next load. The store's list of
 * writes also shows the order of the writes and whether a flush followed.
 */
#include "hub/option_settings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hub/memory_store.h"
#include "state/data_keys.h"
#include "state/info.h"

namespace dd {
namespace {

using test::MemoryStore;

TEST(SoundSwitch, TurnsTheSoundTheOtherWayKeepsItAndFlushes) {
  for (bool before : {true, false}) {
    SCOPED_TRACE(before);
    Info info;
    info.soundOn = before;
    MemoryStore store;
    ToggleSound(info, store);
    EXPECT_EQ(info.soundOn, !before);
    EXPECT_EQ(store.GetBool(keys::SoundState()), !before);
    // The comparison covers the whole list: one key, then the flush. A flush before the write
    // would fail here too.
    EXPECT_EQ(store.writes, (std::vector<std::string>{keys::SoundState(), MemoryStore::kFlush}));
  }
}

// A character well along, with something of everything the reset must leave alone.
void Advance(Info& info, MemoryStore& store, int character, int level) {
  info.level[character] = level;
  store.SetInt(keys::CharacterLv(character), level);
  for (int skill = 1; skill <= kSkillsPerCharacter; ++skill) {
    info.skillLv[character][skill - 1] = 2;
    store.SetInt(keys::SkillLv(character, skill), 2);
  }
  // These three go into the record only. The reset should leave them alone, and a write to their
  // keys would show in the count of writes below.
  info.plusHp[character] = 30;
  info.plusLuk[character] = 4;
  info.active[character] = true;
}

TEST(CharacterReset, BringsOnlyThatCharacterBackToLevelOneWithFirstLevelSkills) {
  for (int character = 0; character < kCharacterCount; ++character) {
    SCOPED_TRACE(character);
    Info info;
    MemoryStore store;
    for (int c = 0; c < kCharacterCount; ++c) Advance(info, store, c, 12);
    info.money = 777;
    // Drops the writes made by the setup, so that only those of the reset are counted.
    store.writes.clear();

    ResetCharacter(info, store, character);

    for (int c = 0; c < kCharacterCount; ++c) {
      // Only the character being reset is expected at level 1 with skills at 1. The others keep
      // level 12 and skills at 2.
      const int level = c == character ? 1 : 12;
      const int skillLevel = c == character ? 1 : 2;
      EXPECT_EQ(info.level[c], level) << c;
      EXPECT_EQ(store.GetInt(keys::CharacterLv(c)), level) << c;
      for (int skill = 1; skill <= kSkillsPerCharacter; ++skill) {
        EXPECT_EQ(info.skillLv[c][skill - 1], skillLevel) << c << "/" << skill;
        EXPECT_EQ(store.GetInt(keys::SkillLv(c, skill)), skillLevel) << c << "/" << skill;
      }
      EXPECT_EQ(info.plusHp[c], 30);
      EXPECT_EQ(info.plusLuk[c], 4);
      EXPECT_TRUE(info.active[c]);
    }
    EXPECT_EQ(info.money, 777);
    // Four keys of that character and no flush.
    EXPECT_EQ(store.writes.size(), 4u);
    for (const std::string& key : store.writes) EXPECT_NE(key, MemoryStore::kFlush);
  }
}

TEST(CharacterReset, ANumberOutsideTheRosterChangesNothing) {
  // One number lies below the first character and one past the last. A flush is recorded like a
  // write, so an empty list rules out both.
  for (int character : {-1, 5}) {
    Info info;
    MemoryStore store;
    ResetCharacter(info, store, character);
    EXPECT_TRUE(store.writes.empty()) << character;
  }
}

}  // namespace
}  // namespace dd
