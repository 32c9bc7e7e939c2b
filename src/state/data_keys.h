#pragma once

#include <string>
#include <vector>

namespace dd {

enum class KeyType { kInt, kBool, kText };

// The families of saved game keys, each a name with up to two two-digit fields
// ("data_cha02_Skill03_Lv" is the skill family at character 2, skill 3).
enum class DataKey {
  kSoundState,
  kBestScore,
  kMoney,
  kSelectedCha,
  kSelectedWaitingCha,
  kGameClearOk,
  kCharacterLv,      // character 0..4
  kCharacterActive,  // character 0..4
  kPlusHp,           // character 0..4
  kPlusLuk,          // character 0..4
  kSkillLv,          // character 0..4, skill 1..3
  kTreasureOk,       // treasure 1..12
  kTreasureCnt,      // treasure 1..12
  kHpPotionCnt,
  kMpPotionCnt,
  kBombCnt,
  kEggCnt,
  kReviverOk,
  kDungeonCleared,  // dungeon level 1..10, area 1..3
};

struct DataKeyFamily {
  DataKey id;
  KeyType type;
  // The name is text[0], the first field, text[1], the second field, text[2]; a family with
  // fewer fields leaves the later text empty.
  const char* text[3];
  int fieldCount;
  int first[2];
  int count[2];
};

// Every family, in the order of the save's key table.
const std::vector<DataKeyFamily>& DataKeyFamilies();
const DataKeyFamily& FamilyOf(DataKey key);

// The name of one key of a family; fields beyond the family's own are ignored.
std::string KeyName(DataKey key, int a = 0, int b = 0);

// All one hundred data key names, family by family, counting up in the last field first.
std::vector<std::string> AllDataKeyNames();

// "07" for 7: the digits every numbered key uses.
std::string TwoDigits(int n);

// The key names by meaning, for the screens that read and write them.
namespace keys {
inline std::string SoundState() {
  return KeyName(DataKey::kSoundState);
}
inline std::string BestScore() {
  return KeyName(DataKey::kBestScore);
}
inline std::string Money() {
  return KeyName(DataKey::kMoney);
}
inline std::string SelectedCha() {
  return KeyName(DataKey::kSelectedCha);
}
inline std::string SelectedWaitingCha() {
  return KeyName(DataKey::kSelectedWaitingCha);
}
inline std::string GameClearOk() {
  return KeyName(DataKey::kGameClearOk);
}
inline std::string CharacterLv(int character) {
  return KeyName(DataKey::kCharacterLv, character);
}
inline std::string CharacterActive(int character) {
  return KeyName(DataKey::kCharacterActive, character);
}
inline std::string PlusHp(int character) {
  return KeyName(DataKey::kPlusHp, character);
}
inline std::string PlusLuk(int character) {
  return KeyName(DataKey::kPlusLuk, character);
}
// skill is 1..3, as in the key.
inline std::string SkillLv(int character, int skill) {
  return KeyName(DataKey::kSkillLv, character, skill);
}
// treasure is 1..12, as in the key.
inline std::string TreasureOk(int treasure) {
  return KeyName(DataKey::kTreasureOk, treasure);
}
inline std::string TreasureCnt(int treasure) {
  return KeyName(DataKey::kTreasureCnt, treasure);
}
inline std::string HpPotionCnt() {
  return KeyName(DataKey::kHpPotionCnt);
}
inline std::string MpPotionCnt() {
  return KeyName(DataKey::kMpPotionCnt);
}
inline std::string BombCnt() {
  return KeyName(DataKey::kBombCnt);
}
inline std::string EggCnt() {
  return KeyName(DataKey::kEggCnt);
}
inline std::string ReviverOk() {
  return KeyName(DataKey::kReviverOk);
}
// level 1..10, area 1..3.
inline std::string DungeonCleared(int level, int area) {
  return KeyName(DataKey::kDungeonCleared, level, area);
}
}  // namespace keys

}  // namespace dd
