/*
 * Fixes the numbers and words items are made of, by comparing the lookup functions with values
 * written out by hand. The option and base stat tests run rows of inputs, each with a given random
 * draw, so no generator is needed and the results are exact. The word tests cover names, stat
 * texts and the assembled display name, including spellings that differ by level. Inputs outside
 * the tables are checked too: they give 0, a null pointer or an empty string.
 */
#include <gtest/gtest.h>

#include "items/item_base_stat.h"
#include "items/item_options.h"
#include "items/item_printing.h"
#include "items/item_words.h"

namespace dd {
namespace {

// Rows are filled by position and nearly all fields are ints, so swapped columns still compile.
// The order is level, option number, state, area, draw, result.
struct OptionCase {
  int level, initName, state, area;
  long draw;  // chosen past the modulus where the modulus matters
  int expected;
};

// Expected values are literals and not computed, so a changed table cell shows up as a failing
// row. A higher state does not always mean a higher value: at level 10, option 0, area 1, draw 0,
// state 3 gives 14 but state 4 gives 10.
TEST(OptionValueTest, EveryRowOfEveryLevelsTable) {
  const OptionCase cases[] = {
      // Levels 1 to 4: one column per level.
      {1, 0, 1, 1, 11, 8},
      {2, 0, 1, 1, 7, 14},
      {3, 0, 1, 2, 9, 20},
      {4, 0, 1, 3, 23, 26},
      {1, 1, 1, 3, 999, 6},
      {4, 1, 1, 1, 0, 4},
      {1, 2, 1, 1, 21, 32},
      {2, 2, 1, 1, 15, 47},
      {3, 2, 1, 1, 20, 62},
      {4, 2, 1, 2, 61, 94},
      {1, 3, 1, 1, 3, 4},
      {2, 4, 1, 1, 2, 7},
      {3, 7, 1, 2, 7, 11},
      {4, 6, 1, 3, 4, 15},
      {1, 5, 1, 1, 10, 32},
      {2, 5, 1, 1, 41, 62},
      {3, 5, 1, 1, 25, 77},
      {4, 5, 1, 1, 30, 92},
      {1, 8, 1, 2, 201, 600},
      {2, 8, 1, 1, 200, 600},
      {3, 8, 1, 1, 300, 900},
      {4, 8, 1, 3, 400, 3600},
      {2, 1, 1, 2, 7, 5},
      {3, 1, 1, 3, 0, 6},
      // The row shared by four options, each option at each level.
      {1, 4, 1, 2, 5, 5},
      {1, 6, 1, 3, 2, 5},
      {1, 7, 1, 1, 3, 4},
      {2, 3, 1, 1, 5, 7},
      {2, 6, 1, 2, 3, 6},
      {2, 7, 1, 3, 4, 8},
      {3, 3, 1, 1, 7, 10},
      {3, 4, 1, 2, 4, 8},
      {3, 6, 1, 3, 5, 10},
      {4, 3, 1, 1, 9, 13},
      {4, 4, 1, 2, 5, 10},
      {4, 7, 1, 3, 6, 12},
      {1, 9, 1, 3, 77, 2},
      {2, 9, 1, 3, 77, 4},
      {3, 9, 1, 1, 3, 7},
      {4, 9, 1, 1, 5, 10},
      // Levels 5 to 8 and 10, MAGIC, RARE, HERO and LEGEND columns.
      {5, 0, 1, 1, 27, 29},
      {6, 0, 2, 2, 13, 32},
      {7, 0, 3, 3, 13, 36},
      {10, 0, 3, 1, 199, 163},
      {10, 0, 4, 2, 99, 110},
      {10, 0, 4, 1, 0, 10},
      {10, 0, 3, 1, 0, 14},
      {5, 1, 1, 1, 50, 4},
      {6, 1, 2, 1, 50, 5},
      {7, 1, 3, 1, 50, 6},
      {10, 1, 3, 1, 50, 7},
      {10, 1, 4, 3, 50, 4},
      {8, 2, 1, 1, 81, 132},
      {5, 2, 2, 1, 0, 102},
      {5, 2, 3, 2, 40, 154},
      {10, 2, 3, 1, 199, 211},
      {10, 2, 4, 1, 99, 141},
      {5, 3, 1, 1, 11, 16},
      {6, 4, 2, 1, 5, 17},
      {7, 6, 3, 1, 5, 18},
      {10, 6, 4, 1, 19, 15},
      {10, 3, 3, 2, 9, 23},
      {8, 4, 1, 3, 7, 14},
      {5, 6, 2, 1, 6, 12},
      {8, 3, 3, 2, 11, 19},
      {10, 4, 3, 1, 13, 16},
      {10, 6, 3, 3, 9, 24},
      {10, 3, 4, 2, 10, 7},
      {10, 4, 4, 3, 29, 17},
      {5, 7, 1, 1, 11, 16},
      {8, 7, 2, 1, 8, 14},
      {6, 7, 3, 2, 5, 19},
      {10, 7, 3, 1, 99, 112},
      {10, 7, 4, 1, 199, 105},
      {5, 5, 1, 1, 201, 302},
      {6, 5, 2, 1, 100, 402},
      {7, 5, 3, 1, 100, 502},
      {10, 5, 3, 1, 1999, 2401},
      {10, 5, 4, 3, 3999, 2105},
      {5, 8, 1, 2, 2001, 6000},
      {6, 8, 2, 1, 1000, 4000},
      {7, 8, 3, 3, 1000, 15000},
      {10, 8, 3, 1, 10000, 50000},
      {10, 8, 4, 3, 20001, 30000},
      {5, 9, 1, 1, 11, 15},
      {6, 9, 2, 3, 5, 16},
      {7, 9, 3, 1, 5, 17},
      {10, 9, 3, 1, 19, 21},
      {10, 9, 4, 1, 9, 14},
  };
  for (const OptionCase& c : cases) {
    // The message repeats the inputs because a bare pair of numbers would not say which row
    // failed.
    EXPECT_EQ(OptionValue(c.level, c.initName, c.state, c.area, c.draw), c.expected)
        << "level " << c.level << " option " << c.initName << " state " << c.state << " area "
        << c.area << " draw " << c.draw;
  }
}

// Compares addresses, not values, so a pointer to the wrong field fails even though all the fields
// of a fresh record may hold equal numbers.
TEST(OptionValueTest, EachOptionRaisesItsOwnField) {
  // The array index is the option number, so the order matters. Option 9 maps to optionCon and not
  // to baseCon.
  int EquipmentRecord::*const fields[] = {&EquipmentRecord::atk,     &EquipmentRecord::heal,
                                          &EquipmentRecord::poison,  &EquipmentRecord::fainting,
                                          &EquipmentRecord::hitrate, &EquipmentRecord::hp,
                                          &EquipmentRecord::luk,     &EquipmentRecord::money,
                                          &EquipmentRecord::score,   &EquipmentRecord::optionCon};
  for (int initName = 0; initName < 10; ++initName) {
    EquipmentRecord item;
    EXPECT_EQ(OptionField(item, initName), &(item.*fields[initName])) << initName;
  }
  EquipmentRecord item;
  // Ten is the first number past the options. The result is null, so a caller must check it before
  // writing through it.
  EXPECT_EQ(OptionField(item, 10), nullptr);
}

// Like OptionCase, but with the item's kind and material in place of the option number. Kinds are
// 0 helmet, 1 armour, 2 shoes and 3 cape.
struct BaseCase {
  int level, type, material, state, area;
  long draw;
  int expected;
};

// The kinds differ widely in scale because the stat differs: helmets and armour give DEF, capes
// CON, and shoes HP, which reaches 40045 at level 10. The closing rows expect 0 for combinations a
// level does not make. Material 4, for example, gives 0 for a level 5 helmet but 148 for a level
// 10 one with state 4 and draw 159.
TEST(BaseStatTest, EveryCellOfTheKindsTables) {
  const BaseCase cases[] = {
      // Helmets
      {1, 0, 0, 1, 1, 99, 2},
      {1, 0, 1, 0, 1, 3, 4},
      {1, 0, 2, 1, 2, 5, 9},
      {5, 0, 0, 1, 2, 13, 16},
      {5, 0, 1, 2, 1, 9, 33},
      {6, 0, 0, 0, 3, 31, 24},
      {6, 0, 2, 1, 1, 29, 73},
      {10, 0, 1, 4, 2, 85, 42},
      {5, 0, 2, 3, 1, 19, 45},
      {6, 0, 1, 0, 2, 0, 33},
      {6, 0, 3, 3, 3, 59, 88},
      {10, 0, 4, 4, 1, 159, 148},
      {10, 0, 3, 3, 1, 0, 57},
      {10, 0, 0, 3, 1, 80, 24},
      // Armour
      {3, 1, 0, 1, 1, 11, 12},
      {3, 1, 1, 1, 1, 13, 14},
      {3, 1, 2, 1, 1, 15, 17},
      {5, 1, 2, 3, 2, 39, 57},
      {5, 1, 1, 3, 1, 25, 29},
      {7, 1, 0, 1, 2, 41, 44},
      {7, 1, 1, 2, 3, 10, 65},
      {7, 1, 2, 3, 1, 79, 106},
      {10, 1, 0, 3, 2, 150, 95},
      {10, 1, 1, 4, 1, 99, 154},
      {7, 1, 3, 2, 1, 39, 116},
      {10, 1, 4, 4, 3, 199, 198},
      {10, 1, 3, 3, 1, 0, 80},
      {5, 1, 0, 0, 1, 20, 11},
      // Shoes
      {2, 2, 0, 1, 1, 50, 150},
      {2, 2, 1, 1, 1, 101, 200},
      {2, 2, 2, 0, 2, 51, 175},
      {5, 2, 0, 2, 1, 100, 350},
      {5, 2, 2, 3, 1, 1, 650},
      {5, 2, 1, 1, 2, 102, 300},
      {8, 2, 1, 2, 1, 1001, 2300},
      {8, 2, 2, 3, 3, 999, 6146},
      {10, 2, 1, 4, 2, 5003, 3855},
      {8, 2, 3, 3, 2, 999, 7096},
      {8, 2, 0, 0, 1, 1000, 550},
      {10, 2, 0, 3, 1, 4999, 12046},
      {10, 2, 3, 4, 3, 1, 6400},
      {10, 2, 4, 4, 1, 4999, 40045},
      // Capes
      {4, 3, 0, 1, 1, 3, 4},
      {4, 3, 2, 1, 2, 7, 9},
      {4, 3, 1, 1, 3, 5, 8},
      {5, 3, 1, 2, 1, 4, 7},
      {5, 3, 0, 3, 1, 1, 7},
      {5, 3, 2, 2, 3, 11, 12},
      // Nothing the level cannot make
      {1, 0, 3, 1, 1, 5, 0},
      {10, 0, 2, 3, 1, 5, 0},
      {10, 2, 2, 3, 1, 5, 0},
      {10, 3, 0, 3, 1, 5, 0},
      {9, 0, 0, 0, 1, 5, 0},
      {5, 0, 4, 1, 1, 5, 0},
      {5, 0, 7, 1, 1, 5, 0},
      {5, 6, 0, 1, 1, 5, 0},
  };
  for (const BaseCase& c : cases) {
    // All arguments but the draw are ints in the same order as the row, so a change to the
    // function's parameter order has to be made here too.
    EXPECT_EQ(BaseStatValue(c.level, c.type, c.material, c.state, c.area, c.draw), c.expected)
        << "level " << c.level << " kind " << c.type << " material " << c.material << " state "
        << c.state << " area " << c.area << " draw " << c.draw;
  }
}

// A word depends on the level as well as the option: option 2 is Virulent at levels 1 and 3 but
// Poison at 2 and 4. Spelling and letter case are part of the expectation, as in Gigantic at level
// 2 against Giantic at level 3. These words are stored in item records, so changing one makes new
// items differ from saved ones.
TEST(ItemWordsTest, OptionWordsAndTextsAsEachLevelSpellsThem) {
  struct Case {
    int level, initName;
    const char* word;
    const char* text;  // with the value 5
  };
  // The label need not match the field's name: option 4 raises hitrate but is shown as CRI. The
  // last row, option 10, gives an empty text even though a value of 5 is passed.
  const Case cases[] = {
      {1, 0, "Wild", "ATK: +5"},         {5, 1, "Healing", "RECOVER: +5"},
      {1, 2, "Virulent", "POISON: +5"},  {2, 2, "Poison", "POISON: +5"},
      {3, 2, "Virulent", "POISON: +5"},  {4, 2, "Poison", "POISON: +5"},
      {6, 3, "Twisted", "FAINTING: +5"}, {8, 4, "Accurate", "CRI: +5"},
      {10, 5, "Blessed", "HP: +5"},      {1, 6, "Agile", "LUK: +5"},
      {3, 6, "Aglie", "LUK: +5"},        {7, 6, "Agile", "LUK: +5"},
      {2, 7, "Lucky", "MONEY: +5"},      {3, 8, "Greedy", "SCORE: +5"},
      {4, 8, "Greedy", "Score: +5"},     {10, 8, "Greedy", "Score: +5"},
      {2, 9, "Gigantic", "CON: +5"},     {3, 9, "Giantic", "CON: +5"},
      {10, 9, "Giantic", "CON: +5"},     {1, 10, "", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(OptionWord(c.level, c.initName), c.word) << c.level << " " << c.initName;
    EXPECT_EQ(OptionText(c.level, c.initName, 5), c.text) << c.level << " " << c.initName;
  }
}

// The kind's word changes with the level, so kind 0 is Armet at 5, Helmet at 6 and RHelmet at 10.
// Pairs with no such item give an empty word: level 1 has no kind 1, level 10 has no cape, and
// level 9 has nothing for kind 0.
TEST(ItemWordsTest, KindAndMaterialWords) {
  struct Kind {
    int level, type;
    const char* word;
  };
  const Kind kinds[] = {{1, 0, "Armet"},  {2, 2, "Shoes"},   {3, 1, "Armor"}, {4, 3, "Cape"},
                        {5, 0, "Armet"},  {5, 1, "Armor"},   {5, 2, "Shoes"}, {5, 3, "Cape"},
                        {6, 0, "Helmet"}, {7, 1, "Mail"},    {8, 2, "Shoes"}, {10, 0, "RHelmet"},
                        {10, 1, "RMail"}, {10, 2, "RShoes"}, {10, 3, ""},     {9, 0, ""},
                        {1, 1, ""}};
  // Level and kind are printed without a gap, so a failure marked 100 means level 10, kind 0.
  for (const Kind& k : kinds) EXPECT_EQ(KindWord(k.level, k.type), k.word) << k.level << k.type;

  // The first argument is the kind and the second the material. The kind matters: material 1 is
  // Bronze on a helmet but Silk on a cape. Material 5 is past the last one and gives an empty
  // word.
  EXPECT_EQ(MaterialWord(0, 0), "Leather");
  EXPECT_EQ(MaterialWord(0, 1), "Bronze");
  EXPECT_EQ(MaterialWord(3, 1), "Silk");
  EXPECT_EQ(MaterialWord(2, 2), "Iron");
  EXPECT_EQ(MaterialWord(1, 3), "Steel");
  EXPECT_EQ(MaterialWord(3, 4), "Dragon");
  EXPECT_EQ(MaterialWord(0, 5), "");
}

// The label follows the kind, so 33 on a helmet reads as DEF and 150 on shoes as HP.
TEST(ItemWordsTest, BaseStatTextsAndDisplayName) {
  EXPECT_EQ(BaseStatText(0, 33), "DEF: +33");
  EXPECT_EQ(BaseStatText(1, 7), "DEF: +7");
  EXPECT_EQ(BaseStatText(2, 150), "HP: +150");
  EXPECT_EQ(BaseStatText(3, 4), "CON: +4");

  EquipmentRecord mail;
  mail.itemName01 = "Wild";
  mail.itemName02 = "Bronze";
  mail.itemName03 = "Mail";
  mail.state = 2;
  // The three name parts are joined without spaces, and the rarity tag comes last although its
  // function is called RarityPrefix.
  EXPECT_EQ(DisplayName(mail), "WildBronzeMail[RARE]");
  // An item without an option has an empty first word, and state 0 has no tag, so both simply
  // vanish from the name.
  mail.itemName01.clear();
  mail.state = 0;
  EXPECT_EQ(DisplayName(mail), "BronzeMail");
  // Indexed by state, with 1 to 4 the named rarities. The entries at 0 and 5 check that values
  // just outside that range give no tag.
  const char* prefixes[] = {"", "[MAGIC]", "[RARE]", "[HERO]", "[LEGEND]", ""};
  for (int state = 0; state <= 5; ++state) EXPECT_EQ(RarityPrefix(state), prefixes[state]);
}

}  // namespace
}  // namespace dd
