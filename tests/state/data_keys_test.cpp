/*
 * Pins the names under which the game saves its data, since a changed name would no longer find
 * values already stored. The first tests build the expected save keys from patterns and compare
 * them with the key table; the later ones check the fields of an equipment record and the shape of
 * bag and worn keys. The expected names are spelled out here, so an edit to the tables cannot
 * change both sides at once.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <set>

#include "state/data_keys.h"
#include "state/equipment_keys.h"

namespace dd {
namespace {

// Patterns with one number ignore b, as printf functions skip surplus arguments. snprintf cuts off
// a text that would overrun the buffer; the names built here are far shorter.
std::string Format(const char* pattern, int a, int b = 0) {
  char text[64];
  std::snprintf(text, sizeof text, pattern, a, b);
  return text;
}

TEST(DataKeysTest, TheHundredNamesOfTheSave) {
  // 11 single keys, 5 characters with 7 keys each, 12 treasures with 2 and 10 dungeon levels with
  // 3 areas: 11 + 35 + 24 + 30 = 100. Characters count from 0, the rest from 1.
  std::vector<std::string> expected = {
      "data_SoundState",         "data_BestScore",   "data_Money",         "data_SelectedCha",
      "data_SelectedWaitingCha", "data_GameClearOK", "data_HP_Potion_Cnt", "data_MP_Potion_Cnt",
      "data_Bomb_Cnt",           "data_Egg_Cnt",     "data_Reviver_OK"};
  for (int c = 0; c <= 4; ++c) {
    for (const char* pattern : {"data_cha%02d_Lv", "data_cha%02d_Active", "data_cha%02d_Plus_HP",
                                "data_cha%02d_Plus_Luk"}) {
      expected.push_back(Format(pattern, c));
    }
    for (int s = 1; s <= 3; ++s) expected.push_back(Format("data_cha%02d_Skill%02d_Lv", c, s));
  }
  for (int t = 1; t <= 12; ++t) {
    expected.push_back(Format("data_treasure%02d_Ok", t));
    expected.push_back(Format("data_treasure%02d_Cnt", t));
  }
  for (int lv = 1; lv <= 10; ++lv) {
    for (int area = 1; area <= 3; ++area) {
      expected.push_back(Format("data_dungeon_lv%02d_%02d", lv, area));
    }
  }
  const std::vector<std::string> names = AllDataKeyNames();
  // The size is checked as well because the sets below would hide a name listed twice. They also
  // leave the order free.
  EXPECT_EQ(names.size(), 100u);
  EXPECT_EQ(std::set<std::string>(names.begin(), names.end()),
            std::set<std::string>(expected.begin(), expected.end()));
}

TEST(DataKeysTest, FamiliesAreFoundByTheirOwnName) {
  for (const DataKeyFamily& family : DataKeyFamilies()) {
    // Compares addresses, so the lookup must return the table's own entry and not a copy or
    // another family.
    EXPECT_EQ(&FamilyOf(family.id), &family) << family.text[0];
  }
  EXPECT_EQ(FamilyOf(DataKey::kTreasureOk).type, KeyType::kBool);
  EXPECT_EQ(FamilyOf(DataKey::kTreasureCnt).type, KeyType::kInt);
  EXPECT_EQ(keys::SkillLv(4, 3), "data_cha04_Skill03_Lv");
  EXPECT_EQ(keys::DungeonCleared(10, 3), "data_dungeon_lv10_03");
  EXPECT_EQ(keys::TreasureCnt(1), "data_treasure01_Cnt");
}

TEST(EquipmentKeysTest, RecordFieldsInRecordOrder) {
  std::string words;
  std::string textWords;
  for (const ItemFieldInfo& info : ItemFields()) {
    // Each word is followed by a space, which is why the expected strings end in one. Joining them
    // checks the order along with the names.
    words += std::string(info.word) + " ";
    if (info.type == KeyType::kText) textWords += std::string(info.word) + " ";
    EXPECT_EQ(&InfoOf(info.field), &info) << info.word;
  }
  EXPECT_EQ(words,
            "slot type type02 initName state itemName01 itemName02 itemName03 itemOption00 "
            "itemOption01 atk heal poison fainting hitrate hp luk money score move def ori_hp "
            "intensification intensification_max ");
  // initName is absent: despite its name it is not stored as text.
  EXPECT_EQ(textWords, "itemName01 itemName02 itemName03 itemOption00 itemOption01 ");
  EXPECT_EQ(ItemFields().size(), static_cast<std::size_t>(kItemFieldCount));
}

// Bag flags and players use two digits, items three. A worn key is the bag key's shape with the
// player added, which keeps item000_slot in the bag apart from item000_slot_player00.
TEST(EquipmentKeysTest, KeyShapes) {
  struct Case {
    std::string name;
    const char* expected;
  };
  for (const Case& c : {
           Case{BagFlagKey(4), "slot04"},
           {BagFlagKey(18), "slot18"},
           {BagRecordKey(0, ItemField::kSlot), "item000_slot"},
           {BagRecordKey(14, ItemField::kIntensificationMax), "item014_intensification_max"},
           {BagRecordKey(15, ItemField::kOriHp), "item015_ori_hp"},
           {WornRecordKey(0, ItemField::kSlot, 0), "item000_slot_player00"},
           {WornRecordKey(3, ItemField::kMove, 4), "item003_move_player04"},
           {WornRecordKey(1, ItemField::kIntensificationMax, 3),
            "item001_intensification_max_player03"},
       }) {
    EXPECT_EQ(c.name, c.expected);
  }
}

}  // namespace
}  // namespace dd
