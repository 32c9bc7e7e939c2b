/*
 * Checks how the saved record is created, loaded and repaired, both in memory and in a real
 * database file. A hand-written list of the first launch's writes serves as the reference: one
 * test compares it with the rows left in the file, another with the order of the calls. The other
 * tests fill or damage a store, load it, and compare the record field by field, often also
 * checking that loading wrote nothing. File tests close the store before they read or edit its
 * rows directly.
 */
#include <algorithm>
#include <cstdio>

#include "platform/memory_store.h"
#include "state/info.h"
#include "state/record_loader.h"
#include "state/recording_store.h"
#include "store/store_fixture.h"

namespace dd {
namespace {

using ::testing::ElementsAreArray;

// Patterns with a single placeholder are fine: printf functions ignore surplus arguments, so b may
// stay at its default. Name("data_cha%02d_Lv=1", 4) gives "data_cha04_Lv=1".
std::string Name(const char* pattern, int a, int b = 0) {
  char text[64];
  std::snprintf(text, sizeof text, pattern, a, b);
  return text;
}

// What a first launch writes, in order, written out here from the save's table.
std::vector<std::string> FirstRunWrites() {
  // data_SelectedCha is deliberately absent from this list: a first launch does not store it, and
  // the tests expect a fresh record to have 0 there.
  std::vector<std::string> w = {"data_SoundState=1", "data_BestScore=0", "data_Money=0",
                                "data_SelectedWaitingCha=-1"};
  for (int c = 0; c < 5; ++c) w.push_back(Name("data_cha%02d_Lv=1", c));
  for (int c = 0; c < 5; ++c) w.push_back(Name("data_cha%02d_Active=%d", c, c == 0));
  for (int c = 0; c < 5; ++c) w.push_back(Name("data_cha%02d_Plus_Luk=0", c));
  for (int c = 0; c < 5; ++c) w.push_back(Name("data_cha%02d_Plus_HP=0", c));
  for (int c = 0; c < 5; ++c) {
    // Skill and treasure numbers in the keys start at 1, while the record's arrays start at 0;
    // character numbers start at 0 in both.
    for (int s = 1; s <= 3; ++s) w.push_back(Name("data_cha%02d_Skill%02d_Lv=1", c, s));
  }
  for (int t = 1; t <= 12; ++t) w.push_back(Name("data_treasure%02d_Ok=0", t));
  for (int t = 1; t <= 12; ++t) w.push_back(Name("data_treasure%02d_Cnt=0", t));
  for (const char* key : {"data_HP_Potion_Cnt=0", "data_MP_Potion_Cnt=0", "data_Bomb_Cnt=0",
                          "data_Egg_Cnt=0", "data_Reviver_OK=0"}) {
    w.push_back(key);
  }
  w.push_back("flush");
  return w;
}

TEST_F(StoreTest, FirstLaunchWritesTheStartingSaveAndNothingElse) {
  Info info;
  {
    // The inner scope closes the store, so the raw read below and the second launch both work on a
    // finished file.
    auto store = OpenStore(path_);
    ASSERT_TRUE(store);
    EXPECT_TRUE(IsFirstLaunch(*store));
    LoadOrInitialiseRecord(info, *store);
    EXPECT_FALSE(IsFirstLaunch(*store));
  }
  std::vector<std::string> expected;
  for (const std::string& write : FirstRunWrites()) {
    // The flush leaves no row. Each remaining line gains the column type, so a bool or number
    // stored as text would fail the comparison.
    if (write != "flush") expected.push_back(write + ":integer");
  }
  std::sort(expected.begin(), expected.end());
  EXPECT_THAT(RawRows(path_), ElementsAreArray(expected));

  EXPECT_TRUE(info.soundOn);
  EXPECT_EQ(info.waitingChar, -1);
  EXPECT_EQ(info.selectedChar, 0);
  for (int c = 0; c < kCharacterCount; ++c) {
    EXPECT_EQ(info.level[c], 1);
    EXPECT_EQ(info.active[c], c == kWarrior);
    for (int s = 0; s < kSkillsPerCharacter; ++s) EXPECT_EQ(info.skillLv[c][s], 1);
  }

  // The next launch reads it all back and writes nothing.
  auto store = OpenStore(path_);
  ASSERT_TRUE(store);
  RecordingStore recording(*store);
  Info again;
  LoadOrInitialiseRecord(again, recording);
  // The message after << is evaluated only when the check fails, so front() is not called on an
  // empty list.
  EXPECT_TRUE(recording.writes.empty()) << recording.writes.front();
  EXPECT_EQ(again.waitingChar, -1);
  EXPECT_TRUE(again.active[kWarrior]);
  EXPECT_EQ(again.level[kViking], 1);
}

TEST(RecordLoaderTest, FirstLaunchWritesInItsOrderAndFlushesLast) {
  MemoryStore memory;
  RecordingStore recording(memory);
  Info info;
  LoadOrInitialiseRecord(info, recording);
  EXPECT_THAT(recording.writes, ElementsAreArray(FirstRunWrites()));
}

// Values in range, as different from key to key as the ranges let them be.
int SkillLevelOf(int character, int skill) {
  // Stays within 1 to 10 and differs between neighbouring skills: character 3 gets 9 % 10 + 1 = 10
  // for skill 1, then 1 and 2 for skills 2 and 3.
  return (character * 3 + skill - 1) % 10 + 1;
}
int TreasureCountOf(int treasure) {
  // Treasures 10 to 12 hold at most one, so they get 0, 1 and 0; the earlier ones can take their
  // own number.
  return treasure <= 9 ? treasure : treasure % 2;
}

TEST(RecordLoaderTest, LoadCopiesEveryKeyIntoItsOwnField) {
  MemoryStore store;
  store.SetBool("data_SoundState", false);
  store.SetInt("data_BestScore", 4321);
  store.SetInt("data_Money", 999);
  store.SetInt("data_SelectedCha", 3);
  store.SetInt("data_SelectedWaitingCha", 2);
  for (int c = 0; c < 5; ++c) {
    store.SetInt(Name("data_cha%02d_Lv", c), 11 + c);
    store.SetBool(Name("data_cha%02d_Active", c), c % 2 == 0);
    store.SetInt(Name("data_cha%02d_Plus_HP", c), 100 + c);
    store.SetInt(Name("data_cha%02d_Plus_Luk", c), 200 + c);
    for (int s = 1; s <= 3; ++s) {
      store.SetInt(Name("data_cha%02d_Skill%02d_Lv", c, s), SkillLevelOf(c, s));
    }
  }
  for (int t = 1; t <= 12; ++t) {
    store.SetBool(Name("data_treasure%02d_Ok", t), t % 3 == 0);
    store.SetInt(Name("data_treasure%02d_Cnt", t), TreasureCountOf(t));
  }
  store.SetInt("data_HP_Potion_Cnt", 7);
  store.SetInt("data_MP_Potion_Cnt", 8);
  store.SetInt("data_Bomb_Cnt", 9);
  // Zero is the one egg count that loads unchanged, since the loader brings a larger one down to
  // 0.
  store.SetInt("data_Egg_Cnt", 0);
  store.SetBool("data_Reviver_OK", true);

  Info info;
  // The opposite of the stored value, so the check below passes only if the load really overwrites
  // it.
  info.soundOn = true;
  info.plusHp[2] = 5000;  // changed in the record only: the load must drop it
  RecordingStore recording(store);
  LoadOrInitialiseRecord(info, recording);

  EXPECT_TRUE(recording.writes.empty());
  EXPECT_FALSE(info.soundOn);
  EXPECT_EQ(info.bestScore, 4321);
  EXPECT_EQ(info.money, 999);
  EXPECT_EQ(info.selectedChar, 3);
  EXPECT_EQ(info.waitingChar, 2);
  for (int c = 0; c < 5; ++c) {
    EXPECT_EQ(info.level[c], 11 + c);
    EXPECT_EQ(info.active[c], c % 2 == 0);
    EXPECT_EQ(info.plusHp[c], 100 + c);
    EXPECT_EQ(info.plusLuk[c], 200 + c);
    for (int s = 0; s < 3; ++s) EXPECT_EQ(info.skillLv[c][s], SkillLevelOf(c, s + 1)) << c << s;
  }
  for (int t = 0; t < 12; ++t) {
    EXPECT_EQ(info.treasureFound[t], (t + 1) % 3 == 0);
    EXPECT_EQ(info.treasureCount[t], TreasureCountOf(t + 1));
  }
  EXPECT_EQ(info.hpPotions, 7);
  EXPECT_EQ(info.mpPotions, 8);
  EXPECT_EQ(info.bombs, 9);
  EXPECT_EQ(info.eggs, 0);
  EXPECT_TRUE(info.reviverOwned);
}

TEST(RecordLoaderTest, ASaveWithoutTheVikingsLevelIsRepairedAndLoadedAsIs) {
  MemoryStore store;
  store.SetInt("data_cha00_Lv", 3);
  RecordingStore recording(store);
  Info info;
  // Set to something other than the expected result, so the 0 checked below must come from the
  // load: the absent key reads as 0, which is a valid waiting character.
  info.waitingChar = -1;
  LoadOrInitialiseRecord(info, recording);
  // The repair is this single write, with no flush and no defaults for the other absent keys;
  // those are filled in the record only.
  EXPECT_THAT(recording.writes, ElementsAreArray({"data_cha04_Lv=1"}));
  EXPECT_EQ(info.level[kViking], 1);
  EXPECT_EQ(info.level[kWarrior], 3);
  // Keys the save never had read as their defaults, a level as the lowest there is.
  EXPECT_EQ(info.level[kMonk], 1);
  EXPECT_EQ(info.waitingChar, 0);
  EXPECT_FALSE(info.soundOn);
}

}  // namespace
}  // namespace dd

namespace dd {
namespace {

// A played save whose warrior level was edited into something odd: it is still a played save,
// loaded with the level brought into range, and not one other key changes.
TEST_F(StoreTest, AnOddWarriorLevelIsBroughtIntoRangeNotTakenForAFirstLaunch) {
  struct Edit {
    const char* name;
    const char* sql;
  };
  const Edit edits[] = {
      {"missing", "DELETE FROM settings WHERE key = 'data_cha00_Lv'"},
      {"zero", "UPDATE settings SET value = 0 WHERE key = 'data_cha00_Lv'"},
      {"a word", "UPDATE settings SET value = 'seven' WHERE key = 'data_cha00_Lv'"},
      {"a number and a space", "UPDATE settings SET value = '7 ' WHERE key = 'data_cha00_Lv'"},
      {"a blob", "UPDATE settings SET value = x'0700' WHERE key = 'data_cha00_Lv'"},
  };
  for (const Edit& edit : edits) {
    SCOPED_TRACE(edit.name);
    // Clears the whole folder, so neither the previous edit nor any copy of the database kept
    // beside it can affect this round.
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    {
      auto store = OpenStore(path_);
      ASSERT_TRUE(store);
      Info info;
      InitialiseRecord(info, *store);
      store->SetInt("data_Money", 100000);
      store->SetInt("data_BestScore", 777);
      store->SetInt("data_cha01_Lv", 12);
      store->SetBool("data_treasure03_Ok", true);
      store->SetInt("data_HP_Potion_Cnt", 4);
    }
    RawExec(path_, edit.sql);
    // Taken after the edit, so the comparison at the end proves that loading leaves the odd value
    // in the file. The level of 1 exists in the record only. The viking's level is present here,
    // so the repair has nothing to write either.
    const std::vector<std::string> before = RawRows(path_);
    Info info;
    {
      auto store = OpenStore(path_);
      ASSERT_TRUE(store);
      EXPECT_FALSE(IsFirstLaunch(*store));
      LoadOrInitialiseRecord(info, *store);
    }
    EXPECT_EQ(info.level[0], 1);
    EXPECT_EQ(info.money, 100000);
    EXPECT_EQ(info.bestScore, 777);
    EXPECT_EQ(info.level[1], 12);
    EXPECT_TRUE(info.treasureFound[2]);
    EXPECT_EQ(info.hpPotions, 4);
    EXPECT_EQ(RawRows(path_), before);
  }
}

TEST(FirstLaunchTest, OnlyAStoreWithoutAnyFirstRunKeyIsNew) {
  MemoryStore empty;
  EXPECT_TRUE(IsFirstLaunch(empty));
  // The title turns the sound on before the hub sets the game up.
  MemoryStore titleOnly;
  titleOnly.SetBool("data_SoundState", true);
  EXPECT_TRUE(IsFirstLaunch(titleOnly));
  for (const std::string& key : FirstRunKeys()) {
    if (key == "data_SoundState") continue;
    MemoryStore one;
    // The value is 0 on purpose: it is the presence of a key that marks a played save, not what it
    // holds.
    one.SetInt(key, 0);
    EXPECT_FALSE(IsFirstLaunch(one)) << key;
  }
  // The list is exactly what a first launch writes.
  MemoryStore written;
  Info info;
  InitialiseRecord(info, written);
  std::vector<std::string> keys = FirstRunKeys();
  // The comparison below is element by element, so the keys need the same sorted order in which
  // the store lists its entries.
  std::sort(keys.begin(), keys.end());
  std::vector<std::string> stored;
  for (const auto& entry : written.Values()) stored.push_back(entry.first);
  EXPECT_EQ(keys, stored);
}

}  // namespace
}  // namespace dd
