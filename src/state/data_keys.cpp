/*
 * Builds the names of the saved game keys from one static table of families. A family's row holds
 * its fixed pieces of text, how many two-digit fields it has, and the first value and count of
 * each field. FamilyOf finds a row by the number of its DataKey, KeyName joins the text with the
 * digits, and AllDataKeyNames runs KeyName over the ranges of every row.
 */
#include "state/data_keys.h"
#include "platform/text_format.h"

namespace dd {

const std::vector<DataKeyFamily>& DataKeyFamilies() {
  using K = DataKey;
  using T = KeyType;
  // Rows must stand in the order of DataKey, because FamilyOf uses the enum's number as the index.
  // An unused field has count 1, not 0, so the nested loops in AllDataKeyNames still run once for
  // it.
  static const std::vector<DataKeyFamily> kFamilies = {
      {K::kSoundState, T::kBool, {"data_SoundState", "", ""}, 0, {0, 0}, {1, 1}},
      {K::kBestScore, T::kInt, {"data_BestScore", "", ""}, 0, {0, 0}, {1, 1}},
      {K::kMoney, T::kInt, {"data_Money", "", ""}, 0, {0, 0}, {1, 1}},
      {K::kSelectedCha, T::kInt, {"data_SelectedCha", "", ""}, 0, {0, 0}, {1, 1}},
      {K::kSelectedWaitingCha, T::kInt, {"data_SelectedWaitingCha", "", ""}, 0, {0, 0}, {1, 1}},
      {K::kGameClearOk, T::kBool, {"data_GameClearOK", "", ""}, 0, {0, 0}, {1, 1}},
      {K::kCharacterLv, T::kInt, {"data_cha", "_Lv", ""}, 1, {0, 0}, {5, 1}},
      {K::kCharacterActive, T::kBool, {"data_cha", "_Active", ""}, 1, {0, 0}, {5, 1}},
      {K::kPlusHp, T::kInt, {"data_cha", "_Plus_HP", ""}, 1, {0, 0}, {5, 1}},
      {K::kPlusLuk, T::kInt, {"data_cha", "_Plus_Luk", ""}, 1, {0, 0}, {5, 1}},
      {K::kSkillLv, T::kInt, {"data_cha", "_Skill", "_Lv"}, 2, {0, 1}, {5, 3}},
      {K::kTreasureOk, T::kBool, {"data_treasure", "_Ok", ""}, 1, {1, 0}, {12, 1}},
      {K::kTreasureCnt, T::kInt, {"data_treasure", "_Cnt", ""}, 1, {1, 0}, {12, 1}},
      {K::kHpPotionCnt, T::kInt, {"data_HP_Potion_Cnt", "", ""}, 0, {0, 0}, {1, 1}},
      {K::kMpPotionCnt, T::kInt, {"data_MP_Potion_Cnt", "", ""}, 0, {0, 0}, {1, 1}},
      {K::kBombCnt, T::kInt, {"data_Bomb_Cnt", "", ""}, 0, {0, 0}, {1, 1}},
      {K::kEggCnt, T::kInt, {"data_Egg_Cnt", "", ""}, 0, {0, 0}, {1, 1}},
      {K::kReviverOk, T::kBool, {"data_Reviver_OK", "", ""}, 0, {0, 0}, {1, 1}},
      {K::kDungeonCleared, T::kBool, {"data_dungeon_lv", "_", ""}, 2, {1, 1}, {10, 3}},
  };
  return kFamilies;
}

const DataKeyFamily& FamilyOf(DataKey key) {
  return DataKeyFamilies()[static_cast<std::size_t>(key)];
}

std::string TwoDigits(int n) {
  return FormatText("%02d", n);
}

// KeyName(kDungeonCleared, 10, 3) joins "data_dungeon_lv", "10", "_" and "03" into
// "data_dungeon_lv10_03". The numbers are not checked against the family's range.
std::string KeyName(DataKey key, int a, int b) {
  const DataKeyFamily& family = FamilyOf(key);
  std::string name = family.text[0];
  if (family.fieldCount >= 1) name += TwoDigits(a) + family.text[1];
  if (family.fieldCount >= 2) name += TwoDigits(b) + family.text[2];
  return name;
}

std::vector<std::string> AllDataKeyNames() {
  std::vector<std::string> names;
  for (const DataKeyFamily& family : DataKeyFamilies()) {
    for (int i = 0; i < family.count[0]; ++i) {
      // kSkillLv has counts 5 and 3, so it gives 15 names, from character 0 skill 1 to character 4
      // skill 3.
      for (int j = 0; j < family.count[1]; ++j) {
        names.push_back(KeyName(family.id, family.first[0] + i, family.first[1] + j));
      }
    }
  }
  return names;
}

}  // namespace dd
