/*
 * Feeds GenerateItem scripted random draws and checks the equipment record that comes back.
 * Because ScriptedRng hands out its values in a fixed order, each test depends on the generator
 * drawing in the order noted beside WholeItem's draws, and an added, dropped or swapped draw
 * shifts every later value. The parameterised suites pin whole records and the edges of the rarity
 * and material bands. The plain tests sweep the reachable kinds and materials and cover the
 * intensification range, levels without equipment and areas out of range.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <vector>

#include "items/item_generator.h"
#include "items/item_printing.h"
#include "platform/random.h"

namespace dd {
namespace {

using R = EquipmentRecord;

// One scripted item and the record it must give. The bracketed draws exist only in some cases:
// kind at levels 5 and 10, option when the item is not plain. So a list holds five values for a
// plain level 1 item and seven for a level 10 item with an option. The name becomes part of the
// test's name, so it must be unique and made of letters and digits.
struct WholeItem {
  const char* name;
  int level;
  int area;
  std::vector<long>
      draws;  // intensification, rarity, option kind, [kind], material, [option], base
  std::function<void(R&)> expected;
};

class GeneratorWholeItemTest : public ::testing::TestWithParam<WholeItem> {};

// The expected record starts from defaults and the lambda sets only what should differ, so a field
// filled by mistake fails the comparison as well. Checking the number of draws used, with no
// overruns, catches a change in the draw sequence even when the record happens to match.
TEST_P(GeneratorWholeItemTest, DrawsInOrderAndFillsEveryField) {
  const WholeItem& c = GetParam();
  ScriptedRng rng(c.draws);
  const std::optional<R> item = GenerateItem(c.level, c.area, rng);
  // Stops the test here when no item was made, since the lines below dereference the optional.
  ASSERT_TRUE(item);
  R expected;
  c.expected(expected);
  EXPECT_EQ(*item, expected);
  EXPECT_EQ(rng.Used(), c.draws.size());
  EXPECT_EQ(rng.Overruns(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Levels, GeneratorWholeItemTest,
    ::testing::Values(
        // A plain item takes no option draw; a Leather armet ignores its base draw.
        WholeItem{"PlainLeatherArmet",
                  1,
                  1,
                  {0, 6000, 7, 9700, 5},
                  [](R& r) {
                    r.intensification = r.intensificationMax = 1;
                    // The option kind draw, 7 here, is taken even for a plain item but has no
                    // effect: initName reads 10 instead of a kind, and itemName01 and itemOption01
                    // stay empty.
                    r.initName = 10;
                    r.type02 = 0;
                    r.def = 1;
                    r.itemName02 = "Leather";
                    r.itemName03 = "Armet";
                    r.itemOption00 = "DEF: +1";
                  }},
        WholeItem{"MagicWildBronzeArmet",
                  1,
                  2,
                  {29, 6001 + 10001, 10, 5001, 5, 3},
                  [](R& r) {
                    // The intensification draw 29 gives 30, the highest value. The rarity draw
                    // 16002 is 6001 once reduced modulo 10001, the first value of the level's
                    // state 1 band.
                    r.intensification = r.intensificationMax = 30;
                    r.state = 1;
                    // The option kind draw is 10, which comes round to kind 0 and must not be
                    // mistaken for the 10 that marks a plain item.
                    r.initName = 0;
                    r.type02 = 1;
                    r.atk = 9;  // ⌊1.3 · 6⌋ + 2
                    r.def = 6;  // 1 + 2 + 1 + 2
                    r.itemName01 = "Wild";
                    r.itemName02 = "Bronze";
                    r.itemName03 = "Armet";
                    r.itemOption00 = "DEF: +6";
                    r.itemOption01 = "ATK: +9";
                  }},
        WholeItem{"LevelTwoPoisonLeatherShoes",
                  2,
                  1,
                  {59, 10000, 2, 9688, 15, 50},
                  [](R& r) {
                    // 59 modulo 30 is 29, and one is added, giving 30. That same 30 is the middle
                    // term of the poison sum below.
                    r.intensification = r.intensificationMax = 30;
                    r.state = 1;
                    r.initName = 2;
                    r.type = 2;
                    r.poison = 47;  // 15 + 30 + 2
                    r.oriHp = 150;  // 50 · 2 + 50
                    r.itemName01 = "Poison";
                    r.itemName02 = "Leather";
                    r.itemName03 = "Shoes";
                    r.itemOption00 = "HP: +150";
                    r.itemOption01 = "POISON: +47";
                  }},
        WholeItem{"LevelThreeAglieIronArmor",
                  3,
                  1,
                  {4, 7000, 6, 9000, 3, 15},
                  [](R& r) {
                    r.intensification = r.intensificationMax = 5;
                    r.state = 1;
                    r.initName = 6;
                    r.type = 1;
                    // Draw 9000 falls in the 7501 to 9687 band, which is material 2 at this level.
                    r.type02 = 2;
                    r.luk = 10;  // 3 + 6 + 1
                    r.def = 17;  // 7 + 7 + 2 · 1 + 1
                    r.itemName01 = "Aglie";
                    r.itemName02 = "Iron";
                    r.itemName03 = "Armor";
                    r.itemOption00 = "DEF: +17";
                    r.itemOption01 = "LUK: +10";
                  }},
        WholeItem{"LevelFourGreedySilkCape",
                  4,
                  3,
                  {1, 6001, 8, 6000, 400 + 401, 2},
                  [](R& r) {
                    r.intensification = r.intensificationMax = 2;
                    r.state = 1;
                    r.initName = 8;
                    r.type = 3;
                    r.type02 = 1;
                    // The option draw is 801, which counts as 400 after reduction modulo 401.
                    r.score = 3600;               // 3 · 3 · 400
                    r.baseCon = r.optionCon = 8;  // 2 + 2 + 1 + 3
                    r.itemName01 = "Greedy";
                    r.itemName02 = "Silk";
                    r.itemName03 = "Cape";
                    r.itemOption00 = "CON: +8";
                    r.itemOption01 = "Score: +3600";
                  }},
        WholeItem{"LevelFiveHeroHealingCapeDrawsItsKind",
                  5,
                  2,
                  {0, 9001, 1, 7, 4001, 12345, 5},
                  [](R& r) {
                    r.intensification = r.intensificationMax = 1;
                    r.state = 3;
                    r.initName = 1;
                    // Level 5 draws its kind: 7 modulo 4 is 3, a cape. That extra value pushes the
                    // material draw to fifth place, where 4001 is the first value giving material
                    // 1.
                    r.type = 3;
                    r.type02 = 1;
                    // The option draw of 12345 is consumed but leaves the result alone. It still
                    // has to be in the list, or the base draw would read the wrong value.
                    r.heal = 7;                    // 5 + 2, whatever the draw
                    r.baseCon = r.optionCon = 10;  // 2 + 3 + 3 + 2
                    r.itemName01 = "Healing";
                    r.itemName02 = "Silk";
                    r.itemName03 = "Cape";
                    r.itemOption00 = "CON: +10";
                    r.itemOption01 = "RECOVER: +7";
                  }},
        WholeItem{"LevelSixPlainBronzeHelmet",
                  6,
                  2,
                  {0, 4000, 3, 4001, 0},
                  [](R& r) {
                    // state is not set here, so it must stay at its default: 4000 is the last
                    // plain rarity value at this level.
                    r.intensification = r.intensificationMax = 1;
                    r.initName = 10;
                    r.type02 = 1;
                    r.def = 33;
                    r.itemName02 = "Bronze";
                    r.itemName03 = "Helmet";
                    r.itemOption00 = "DEF: +33";
                  }},
        // The option CON joins the item's one CON.
        WholeItem{"LevelSevenRareGianticSteelMail",
                  7,
                  1,
                  {0, 7001, 9, 9501, 5, 39},
                  [](R& r) {
                    r.intensification = r.intensificationMax = 1;
                    r.state = 2;
                    r.initName = 9;
                    r.type = 1;
                    r.type02 = 3;
                    // Both CON fields hold the same total. The option part is the draw 5 plus 11,
                    // and a mail has no base CON of its own to add.
                    r.optionCon = r.baseCon = 16;  // 5 + 11
                    r.def = 116;                   // 39 + 70 + 3 · 2 + 1
                    r.itemName01 = "Giantic";
                    r.itemName02 = "Steel";
                    r.itemName03 = "Mail";
                    r.itemOption00 = "DEF: +116";
                    r.itemOption01 = "CON: +16";
                  }},
        WholeItem{"LevelEightMagicLuckyIronShoes",
                  8,
                  3,
                  {0, 4001, 7, 9000, 5, 999},
                  [](R& r) {
                    r.intensification = r.intensificationMax = 1;
                    r.state = 1;
                    r.initName = 7;
                    r.type = 2;
                    r.type02 = 2;
                    r.money = 18;    // 5 + 10 + 3
                    // The halving rounds down before the doubling: 2999 / 2 gives 1499, then 2998
                    // + 150 = 3148. Without the rounding the result would be 3149.
                    r.oriHp = 3148;  // ⌊(999 + 2000) / 2⌋ · 2 + 150
                    r.itemName01 = "Lucky";
                    r.itemName02 = "Iron";
                    r.itemName03 = "Shoes";
                    r.itemOption00 = "HP: +3148";
                    r.itemOption01 = "MONEY: +18";
                  }},
        WholeItem{"LevelTenLegendWildDragonShoes",
                  10,
                  1,
                  {0, 7001, 0, 2 + 3, 8001, 0, 4999},
                  [](R& r) {
                    r.intensification = r.intensificationMax = 1;
                    r.state = 4;
                    r.initName = 0;
                    // Level 10 has three kinds, so the kind draw 5 modulo 3 gives 2, shoes.
                    r.type = 2;
                    r.type02 = 4;
                    r.atk = 10;       // 9 + 1
                    r.oriHp = 40045;  // (4999 + 3000) · 5 + 50
                    r.itemName01 = "Wild";
                    r.itemName02 = "Dragon";
                    r.itemName03 = "RShoes";
                    r.itemOption00 = "HP: +40045";
                    r.itemOption01 = "ATK: +10";
                  }},
        WholeItem{"LevelTenHeroWildBronzeRMail",
                  10,
                  1,
                  {0, 7000, 0, 1, 4001, 0, 99},
                  [](R& r) {
                    r.intensification = r.intensificationMax = 1;
                    // 7000 is the last rarity value for state 3 at level 10; the previous case
                    // uses 7001 and gets state 4.
                    r.state = 3;
                    r.initName = 0;
                    r.type = 1;
                    r.type02 = 1;
                    r.atk = 14;   // ⌊1.5 · 9⌋ + 1
                    r.def = 153;  // 99 + 50 + 1 · 3 + 1
                    r.itemName01 = "Wild";
                    r.itemName02 = "Bronze";
                    r.itemName03 = "RMail";
                    r.itemOption00 = "DEF: +153";
                    r.itemOption01 = "ATK: +14";
                  }}),
    [](const ::testing::TestParamInfo<WholeItem>& info) { return info.param.name; });

// One point on a band table, shared by two suites: expected is the state in the rarity suite and
// type02 in the material suite. The value is a draw already reduced to 0 to 10000.
struct Band {
  int level;
  long value;
  int expected;
};

class RarityBandTest : public ::testing::TestWithParam<Band> {};

// The rarity is the second draw, taken modulo 10001.
TEST_P(RarityBandTest, EachBandEndsWhereTheLevelsTableSays) {
  const Band& c = GetParam();
  // Each value is tried as it stands and again with 70007 added, so 6001 and 76008 must give the
  // same rarity.
  for (long wrap : {0L, 10001L * 7}) {
    // Seven values cover the longest sequence, a level 10 item with an option. Shorter items leave
    // some unread, which is why the number used is not checked here.
    ScriptedRng rng({0, c.value + wrap, 0, 0, 0, 0, 0});
    EXPECT_EQ(GenerateItem(c.level, 1, rng)->state, c.expected)
        << "level " << c.level << " value " << c.value + wrap;
  }
}

// Edges are pinned by a band's last value and the next band's first, sometimes at different
// levels: 7000 at level 6 gives state 1, while 7001 at level 7 gives 2. Level 10 gives 3 even at
// value 0, so it makes no plain items.
INSTANTIATE_TEST_SUITE_P(Levels, RarityBandTest,
                         ::testing::Values(Band{1, 0, 0}, Band{1, 6000, 0}, Band{1, 6001, 1},
                                           Band{4, 10000, 1}, Band{5, 4000, 0}, Band{5, 4001, 1},
                                           Band{6, 7000, 1}, Band{7, 7001, 2}, Band{8, 9000, 2},
                                           Band{8, 9001, 3}, Band{5, 10000, 3}, Band{10, 0, 3},
                                           Band{10, 7000, 3}, Band{10, 7001, 4},
                                           Band{10, 10000, 4}));

class MaterialBandTest : public ::testing::TestWithParam<Band> {};

// The material is the fourth draw (fifth where the kind is drawn), taken modulo 10001.
TEST_P(MaterialBandTest, EachBandEndsWhereTheLevelsTableSays) {
  const Band& c = GetParam();
  const bool drawsKind = c.level == 5 || c.level == 10;
  std::vector<long> draws = {0, 0, 0};
  if (drawsKind) draws.push_back(0);
  // The added 10001 makes each row test the reduction too: 5001 is drawn as 15002.
  draws.push_back(c.value + 10001);
  draws.push_back(0);
  ScriptedRng rng(draws);
  EXPECT_EQ(GenerateItem(c.level, 1, rng)->type02, c.expected);
  EXPECT_EQ(rng.Used(), draws.size());
}

// At levels 1 to 4 the rows put material 0 at both ends of the range: up to 5000, and again from
// 9688 to 10000. Level 10 goes from material 1 straight to 3 at 7001 and has no material 2.
INSTANTIATE_TEST_SUITE_P(Levels, MaterialBandTest,
                         ::testing::Values(Band{1, 5000, 0}, Band{2, 5001, 1}, Band{3, 7500, 1},
                                           Band{4, 7501, 2}, Band{1, 9687, 2}, Band{2, 9688, 0},
                                           Band{1, 9700, 0}, Band{3, 10000, 0}, Band{5, 4000, 0},
                                           Band{5, 4001, 1}, Band{5, 7000, 1}, Band{5, 7001, 2},
                                           Band{5, 10000, 2}, Band{6, 4001, 1}, Band{7, 7001, 2},
                                           Band{8, 9500, 2}, Band{6, 9501, 3}, Band{10, 4000, 0},
                                           Band{10, 7000, 1}, Band{10, 7001, 3}, Band{10, 8000, 3},
                                           Band{10, 8001, 4}, Band{10, 9500, 4},
                                           // the top band of level 10 gives Dragon
                                           Band{10, 9501, 4}, Band{10, 10000, 4}));

// Over every value of the material draw and every kind draw, each level makes only the kinds and
// materials it has words, base stats and pictures for.
TEST(GeneratorTest, EveryLevelMakesOnlyItsKindsAndMaterials) {
  struct Reach {
    int level;
    std::set<int> kinds;
    std::set<int> materials;
  };
  // Levels 1 to 4 and 6 to 8 have one fixed kind each; only 5 and 10 mix kinds. Level 9 is absent
  // because it makes no equipment.
  const Reach reaches[] = {
      {1, {0}, {0, 1, 2}},    {2, {2}, {0, 1, 2}},          {3, {1}, {0, 1, 2}},
      {4, {3}, {0, 1, 2}},    {5, {0, 1, 2, 3}, {0, 1, 2}}, {6, {0}, {0, 1, 2, 3}},
      {7, {1}, {0, 1, 2, 3}}, {8, {2}, {0, 1, 2, 3}},       {10, {0, 1, 2}, {0, 1, 3, 4}},
  };
  for (const Reach& reach : reaches) {
    std::set<int> kinds, materials;
    const bool drawsKind = reach.level == 5 || reach.level == 10;
    // Four kind draws are enough for both mixed levels. At level 10 the fourth, 3, comes round to
    // kind 0.
    for (long kindDraw = 0; kindDraw < (drawsKind ? 4 : 1); ++kindDraw) {
      for (long value = 0; value <= 10000; ++value) {
        std::vector<long> draws = {0, 10000, 0};
        if (drawsKind) draws.push_back(kindDraw);
        // The two closing values serve the option and base draws. Their size is unimportant here
        // as long as the item gets its words and a positive base stat.
        draws.insert(draws.end(), {value, 4321, 4321});
        ScriptedRng rng(draws);
        const R item = *GenerateItem(reach.level, 3, rng);
        kinds.insert(item.type);
        materials.insert(item.type02);
        // Every item that can be made has its words and a base stat.
        ASSERT_FALSE(item.itemName02.empty()) << reach.level << " " << value;
        ASSERT_FALSE(item.itemName03.empty()) << reach.level << " " << value;
        // Each kind fills a different base stat: helmets and armour def, shoes oriHp, capes
        // baseCon. The sum lets one check serve them all.
        ASSERT_GT(item.def + item.oriHp + item.baseCon, 0) << reach.level << " " << value;
        ASSERT_FALSE(item.itemOption00.empty());
      }
    }
    // Comparing whole sets fails on a kind that should not appear and also on one that was never
    // reached.
    EXPECT_EQ(kinds, reach.kinds) << "level " << reach.level;
    EXPECT_EQ(materials, reach.materials) << "level " << reach.level;
  }
}

TEST(GeneratorTest, IntensificationsAreOneToThirtyAndLeftInFull) {
  // Tries both ends of the range, the first value that wraps, and a large one: 0 gives 1, 29 gives
  // 30, 30 gives 1 again, and 1234567 leaves 7 and gives 8.
  for (long draw : {0L, 29L, 30L, 1234567L}) {
    ScriptedRng rng({draw, 0, 0, 0, 0});
    const R item = *GenerateItem(1, 1, rng);
    EXPECT_EQ(item.intensification, static_cast<int>(draw % 30) + 1);
    EXPECT_EQ(item.intensificationMax, item.intensification);
  }
}

TEST(GeneratorTest, LevelsWithoutEquipmentDrawNothing) {
  // Level 9 lies between levels that do make items; the others lie outside 1 to 10. The generator
  // must refuse before its first draw, so a refused call leaves the random sequence where it was.
  for (int level : {9, 0, 11, -1}) {
    ScriptedRng rng({1, 2, 3});
    EXPECT_FALSE(GenerateItem(level, 1, rng)) << level;
    EXPECT_EQ(rng.Used(), 0u);
  }
}

TEST(GeneratorTest, AnAreaOutsideTheRunsCountsAsTheNearestOne) {
  const std::vector<long> draws = {0, 9001, 8, 0, 0, 10000, 0};  // level 10 HERO score
  // Each call gets its own generator, since a script is used up as it is read. Sharing one would
  // give the second call different draws, and the scores could then differ for reasons other than
  // the area.
  ScriptedRng deep(draws), third(draws), first(draws), shallow(draws);
  // Area 1000000 must act as 3 and area -5 as 1, the two ends of the accepted range.
  EXPECT_EQ(GenerateItem(10, 1000000, deep)->score, GenerateItem(10, 3, third)->score);
  EXPECT_EQ(GenerateItem(10, -5, shallow)->score, GenerateItem(10, 1, first)->score);
}

}  // namespace
}  // namespace dd
