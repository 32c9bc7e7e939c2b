/*
 * Checks that each numbered level accessor of Info reaches its own entry of the level array, and
 * that a newly built record holds zeros beside its filled skill tables.
 */
#include <gtest/gtest.h>

#include "state/info.h"

namespace dd {
namespace {

TEST(InfoTest, EachLevelAccessorTouchesItsOwnCharacterOnly) {
  using Setter = void (Info::*)(int);
  using Getter = int (Info::*)() const;
  // The position in both tables is the character's index in level, so their order must match it.
  const Setter setters[] = {&Info::Set_Character00_Lv, &Info::Set_Character01_Lv,
                            &Info::Set_Character02_Lv, &Info::Set_Character03_Lv,
                            &Info::Set_Character04_Lv};
  const Getter getters[] = {&Info::Get_Character00_Lv, &Info::Get_Character01_Lv,
                            &Info::Get_Character02_Lv, &Info::Get_Character03_Lv,
                            &Info::Get_Character04_Lv};
  for (int changed = 0; changed < kCharacterCount; ++changed) {
    // Each round starts from levels 10 to 14 and sets one to 30. With changed = 2 the result must
    // be 10, 11, 30, 13, 14, so a setter reaching the wrong entry shows up.
    Info info;
    for (int c = 0; c < kCharacterCount; ++c) info.level[c] = 10 + c;
    (info.*setters[changed])(30);
    for (int c = 0; c < kCharacterCount; ++c) {
      EXPECT_EQ(info.level[c], c == changed ? 30 : 10 + c) << changed;
      EXPECT_EQ((info.*getters[c])(), info.level[c]);
    }
  }
}

TEST(InfoTest, AFreshRecordHoldsOnlyTheSkillTables) {
  const Info info;
  EXPECT_EQ(info.money, 0);
  // This is 0 only until a save is loaded; a first launch sets it to -1 for nobody waiting.
  EXPECT_EQ(info.waitingChar, 0);
  EXPECT_EQ(info.level[kMage], 0);
  EXPECT_FALSE(info.soundOn);
  EXPECT_FLOAT_EQ(info.furyFactor[0], 0.10f);
  EXPECT_FLOAT_EQ(info.furyFactor[1], 0.12f);
  EXPECT_FLOAT_EQ(info.furyFactor[9], 0.20f);
  EXPECT_EQ(info.rushBleedTurns[9], 4);
  EXPECT_EQ(info.focusBonus[9], 37);
  EXPECT_FLOAT_EQ(info.fury3Factor[9], 0.59f);
}

}  // namespace
}  // namespace dd
