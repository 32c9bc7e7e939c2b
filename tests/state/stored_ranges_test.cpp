/*
 * Pins down the range of each stored integer and what reading does with a number outside it. Two
 * tables edit one number in an otherwise valid save or bag record and check what comes back. Two
 * further tests walk the key and field tables, so a newly added integer key or field is covered
 * without a new case. The last one drives the item generator with scripted draws through its
 * extremes, and requires the item ranges to be neither narrower nor wider than what it produces.
 */
#include "state/stored_ranges.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <functional>
#include <map>
#include <string>

#include "inventory/item_values.h"
#include "items/item_generator.h"
#include "platform/memory_store.h"
#include "platform/random.h"
#include "state/equipment_record.h"
#include "state/info.h"
#include "state/record_loader.h"

namespace dd {
namespace {

// A played save's key holding a hand-edited number, and what the loaded record holds for it.
struct LoadCase {
  const char* key;
  int stored;
  int loaded;
  // Picks the one field of the loaded record that the edited key should land in.
  std::function<int(const Info&)> field;
};

TEST(StoredRangesTest, TheLoaderBringsEveryEditedNumberIntoItsRange) {
  auto level2 = [](const Info& i) { return i.level[2]; };
  auto skill = [](const Info& i) { return i.skillLv[1][1]; };
  auto selected = [](const Info& i) { return i.selectedChar; };
  auto waiting = [](const Info& i) { return i.waitingChar; };
  auto money = [](const Info& i) { return i.money; };
  // Most numbers are clamped to the nearer end: a level of INT_MAX becomes 30 and INT_MIN becomes
  // 1. Treasure caps depend on the treasure, so a count of 5 for treasure 10 becomes 1 while
  // treasure 9 keeps its 10. The two character indexes fall back instead of clamping: a selected 5
  // becomes 0, not 4. Index 4 may lead but not wait, so as a waiting character it becomes -1.
  const LoadCase kCases[] = {
      {"data_cha02_Lv", INT_MAX, 30, level2},
      {"data_cha02_Lv", INT_MIN, 1, level2},
      {"data_cha02_Lv", 0, 1, level2},
      {"data_cha02_Lv", 17, 17, level2},
      {"data_cha01_Skill02_Lv", 0, 1, skill},
      {"data_cha01_Skill02_Lv", 11, 10, skill},
      {"data_cha01_Skill02_Lv", 10, 10, skill},
      {"data_treasure01_Cnt", -1, 0, [](const Info& i) { return i.treasureCount[0]; }},
      {"data_treasure03_Cnt", 51, 50, [](const Info& i) { return i.treasureCount[2]; }},
      {"data_treasure09_Cnt", 10, 10, [](const Info& i) { return i.treasureCount[8]; }},
      {"data_treasure10_Cnt", 5, 1, [](const Info& i) { return i.treasureCount[9]; }},
      // An index out of the roster names nobody: the warrior leads, nobody waits.
      {"data_SelectedCha", 5, 0, selected},
      {"data_SelectedCha", -1, 0, selected},
      {"data_SelectedCha", 4, 4, selected},
      {"data_SelectedWaitingCha", 4, -1, waiting},
      {"data_SelectedWaitingCha", INT_MIN, -1, waiting},
      {"data_SelectedWaitingCha", 3, 3, waiting},
      // The pub may leave a debt as deep as its dearest hire, and no deeper.
      {"data_Money", -100000, -100000, money},
      {"data_Money", INT_MIN, -100000, money},
      {"data_Money", INT_MAX, INT_MAX, money},
      {"data_BestScore", -1, 0, [](const Info& i) { return i.bestScore; }},
      // The pub's bonuses have no cap: every win counts, up to the top of int.
      {"data_cha03_Plus_HP", INT_MAX, INT_MAX, [](const Info& i) { return i.plusHp[3]; }},
      {"data_cha03_Plus_HP", 100001, 100001, [](const Info& i) { return i.plusHp[3]; }},
      {"data_cha04_Plus_Luk", 250000, 250000, [](const Info& i) { return i.plusLuk[4]; }},
      {"data_cha00_Plus_Luk", -7, 0, [](const Info& i) { return i.plusLuk[0]; }},
      {"data_HP_Potion_Cnt", INT_MAX, ConsumableShelfLimit(),
       [](const Info& i) { return i.hpPotions; }},
      {"data_Bomb_Cnt", -1, 0, [](const Info& i) { return i.bombs; }},
      {"data_Egg_Cnt", 5, 0, [](const Info& i) { return i.eggs; }},
  };
  for (const LoadCase& c : kCases) {
    SCOPED_TRACE(std::string(c.key) + " = " + std::to_string(c.stored));
    MemoryStore store;
    Info info;
    // Starts from a complete save, so the edited key is the only thing out of the ordinary when
    // the record is loaded again.
    InitialiseRecord(info, store);
    store.SetInt(c.key, c.stored);
    LoadRecord(info, store);
    EXPECT_EQ(c.field(info), c.loaded);
  }
}

TEST(StoredRangesTest, AFreshSaveReadsBackExactlyAsWritten) {
  MemoryStore store;
  Info written;
  InitialiseRecord(written, store);
  Info loaded;
  LoadRecord(loaded, store);
  for (const DataKeyFamily& family : DataKeyFamilies()) {
    if (family.type != KeyType::kInt) continue;
    for (int i = 0; i < family.count[0]; ++i) {
      for (int j = 0; j < family.count[1]; ++j) {
        const std::string key = KeyName(family.id, family.first[0] + i, family.first[1] + j);
        // Equality with the raw value means the starting number already lies in its range; a range
        // that excluded it would alter a new save on its first reload.
        EXPECT_EQ(ReadInRange(store, key), store.GetInt(key)) << key;
      }
    }
  }
  EXPECT_EQ(loaded.waitingChar, -1);
}

// One field of bag record 3 edited by hand, and what the record reads back.
struct RecordCase {
  // The field that is overwritten in the store; the reader below it may use a differently named
  // member, as kMove is read back through baseCon.
  ItemField field;
  int stored;
  std::function<int(const EquipmentRecord&)> read;
  int expected;
};

TEST(StoredRangesTest, EquipmentRecordsReadWithinTheirRanges) {
  auto slot = [](const EquipmentRecord& r) { return r.slot; };
  // A slot outside the known places becomes 0 rather than the nearest place, since clamping would
  // move the item somewhere it never was. The intensification limit comes from the record itself:
  // 30 stored against a maximum of 5 reads as 5.
  const RecordCase kCases[] = {
      {ItemField::kSlot, 200, slot, 0},  // no such place: the record is empty
      {ItemField::kSlot, -3, slot, 0},
      {ItemField::kSlot, 103, slot, 103},
      {ItemField::kType, 9, [](const EquipmentRecord& r) { return r.type; }, 3},
      {ItemField::kState, INT_MIN, [](const EquipmentRecord& r) { return r.state; }, 0},
      {ItemField::kAtk, INT_MAX, [](const EquipmentRecord& r) { return r.atk; }, 165},
      {ItemField::kOriHp, -1, [](const EquipmentRecord& r) { return r.oriHp; }, 0},
      {ItemField::kMove, INT_MAX, [](const EquipmentRecord& r) { return r.baseCon; }, 60},
      {ItemField::kScore, INT_MAX, [](const EquipmentRecord& r) { return r.score; }, 150000},
      // More steps left than the item was made with would give the next one a negative price.
      {ItemField::kIntensification, 30, [](const EquipmentRecord& r) { return r.intensification; },
       5},
  };
  for (const RecordCase& c : kCases) {
    SCOPED_TRACE(std::string(InfoOf(c.field).word) + " = " + std::to_string(c.stored));
    MemoryStore store;
    EquipmentRecord item;
    item.slot = 7;
    item.type = 1;
    item.atk = 3;
    item.intensification = 2;
    item.intensificationMax = 5;
    // Writes a valid record first and then spoils one field, so the other fields cannot be what
    // changes the result.
    WriteBagRecord(store, 3, item);
    store.SetInt(BagRecordKey(3, c.field), c.stored);
    EXPECT_EQ(c.read(ReadBagRecord(store, 3)), c.expected);
  }
}

TEST(StoredRangesTest, EveryIntegerKeyAndFieldHasARangeThatHoldsItsFallback) {
  for (const DataKeyFamily& family : DataKeyFamilies()) {
    if (family.type != KeyType::kInt) continue;
    for (int i = 0; i < family.count[0]; ++i) {
      // Only the first index selects a range, so keys that differ in the second, such as one
      // character's three skills, share it.
      const StoredRange& range = RangeOf(family.id, family.first[0] + i);
      EXPECT_LE(range.low, range.high) << family.text[0];
      // Only a range of this kind uses its fallback, and a fallback outside its own range would
      // hand out a value the range itself rejects.
      if (range.outside == OutOfRange::kFallback) {
        EXPECT_TRUE(range.Holds(range.fallback));
      }
    }
  }
  for (const ItemFieldInfo& info : ItemFields()) {
    if (info.type != KeyType::kInt) continue;
    const StoredRange& range = RangeOf(info.field);
    EXPECT_LE(range.low, range.high) << info.word;
    if (range.outside == OutOfRange::kFallback) {
      EXPECT_TRUE(range.Holds(range.fallback));
    }
  }
}

// Raw draws that reach the top of every modulus the generator takes them by.
constexpr long kTopDraws[] = {0,  1,   2,   3,   4,   5,   6,    7,    9,    10,   11,
                              13, 15,  19,  20,  25,  29,  30,   39,   40,   50,   79,
                              99, 100, 200, 300, 400, 999, 1000, 1999, 4999, 10000};
// The starts of the rarity and the material bands of every level.
constexpr long kRarityDraws[] = {0, 4001, 6001, 7001, 9001, 10000};
constexpr long kMaterialDraws[] = {0, 4001, 5001, 7001, 7501, 8001, 9501, 9688, 10000};

// Gives the record's value for an integer field. A field without a case reads as 0, so an integer
// field added to the table but not here makes the maximum check below fail, unless its range tops
// out at 0.
int IntOf(const EquipmentRecord& item, ItemField field) {
  switch (field) {
    case ItemField::kSlot:
      return item.slot;
    case ItemField::kType:
      return item.type;
    case ItemField::kType02:
      return item.type02;
    case ItemField::kInitName:
      return item.initName;
    case ItemField::kState:
      return item.state;
    case ItemField::kAtk:
      return item.atk;
    case ItemField::kHeal:
      return item.heal;
    case ItemField::kPoison:
      return item.poison;
    case ItemField::kFainting:
      return item.fainting;
    case ItemField::kHitrate:
      return item.hitrate;
    case ItemField::kHp:
      return item.hp;
    case ItemField::kLuk:
      return item.luk;
    case ItemField::kMoney:
      return item.money;
    case ItemField::kScore:
      return item.score;
    case ItemField::kMove:
      return item.baseCon;
    case ItemField::kDef:
      return item.def;
    case ItemField::kOriHp:
      return item.oriHp;
    case ItemField::kIntensification:
      return item.intensification;
    case ItemField::kIntensificationMax:
      return item.intensificationMax;
    default:
      return 0;
  }
}

// The item ranges are the largest figures play can make: every item the generator can draw,
// with all its intensifications bought, fits them, and the top of each range is reached.
TEST(StoredRangesTest, ItemRangesAreExactlyWhatTheGeneratorAndIntensificationMake) {
  std::map<ItemField, int> highest;
  // Checks one item against all integer ranges and remembers the largest value seen per field. A
  // field's first lookup in the map creates it as 0.
  auto note = [&](const EquipmentRecord& item) {
    for (const ItemFieldInfo& info : ItemFields()) {
      if (info.type != KeyType::kInt) continue;
      const int value = IntOf(item, info.field);
      EXPECT_TRUE(RangeOf(info.field).Holds(value)) << info.word << " " << value;
      highest[info.field] = std::max(highest[info.field], value);
    }
  };
  for (int level : {1, 2, 3, 4, 5, 6, 7, 8, 10}) {
    // Levels 5 and 10 choose among several kinds of item, 4 and 3 of them, and take one more draw
    // to do so.
    const int kinds = level == 5 ? 4 : level == 10 ? 3 : 1;
    // The loops multiply: a level with one kind makes 6 x 10 x 9 x 32 = 17280 items, and level 5
    // four times as many, so another list of draws here is costly.
    for (long rarity : kRarityDraws) {
      for (long option = 0; option < 10; ++option) {
        for (int kind = 0; kind < kinds; ++kind) {
          for (long material : kMaterialDraws) {
            for (long top : kTopDraws) {
              // The script must follow the order in which the generator draws: three values, then
              // the kind where there is one, then the material and two more. A draw too many or
              // too few would shift the later ones onto the wrong choice.
              ScriptedRng rng({29, rarity, option});
              if (kinds > 1) rng.Push(kind);
              for (long draw : {material, top, top}) rng.Push(draw);
              EquipmentRecord item = *GenerateItem(level, 3, rng);
              EquipmentRecord bought = item;
              // The field counts the steps still left, so 0 stands for an item with all its steps
              // bought.
              bought.intensification = 0;
              // The whole bonus goes into one field chosen by type: oriHp for type 2, baseCon for
              // type 3 and def for the rest. The conditional yields the field itself, so the
              // addition changes the item.
              const int bonus = IntensificationBonus(bought);
              (item.type == 2   ? bought.oriHp
               : item.type == 3 ? bought.baseCon
                                : bought.def) += bonus;
              // Both forms are needed: the item as made has the most steps left, and the bought
              // one has the highest improved figure.
              note(item);
              note(bought);
            }
          }
        }
      }
    }
  }
  for (const ItemFieldInfo& info : ItemFields()) {
    // The slot says where an item lies and is not one of the generator's figures, so its top is
    // not expected to be reached.
    if (info.type != KeyType::kInt || info.field == ItemField::kSlot) continue;
    // The range check in note() catches a range that is too narrow; this one catches a range that
    // is too wide, because no item reaches its top.
    EXPECT_EQ(highest[info.field], RangeOf(info.field).high) << info.word;
  }
}

}  // namespace
}  // namespace dd
