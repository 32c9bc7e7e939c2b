/*
 * Checks the arithmetic behind the item panel: sale value, bonus and price of intensification, the
 * panel's texts and the name colour. Records are built directly with just the fields a case needs,
 * with no store or screen involved. The number of steps bought, the maximum less those left, feeds
 * the bonus, the price and the sale value alike.
 */
#include "inventory/item_values.h"

#include <gtest/gtest.h>

#include "state/equipment_record.h"

namespace dd {
namespace {

EquipmentRecord Helmet(int def, int state) {
  EquipmentRecord item;
  item.slot = 4;
  item.type = 0;
  item.state = state;
  item.def = def;
  item.intensification = item.intensificationMax = 5;
  return item;
}

TEST(SaleValueTest, EveryFieldCountsOnceAndRarityMultiplies) {
  // Powers of two, so a field left out or counted twice shows in the sum.
  EquipmentRecord item;
  item.atk = 1;
  item.heal = 2;
  item.poison = 4;
  item.fainting = 8;
  item.hitrate = 16;
  item.hp = 320;  // a tenth counts: 32
  item.luk = 64;
  item.money = 128;
  item.score = 25600;  // a hundredth counts: 256
  item.optionCon = 512;
  item.oriHp = 10240;  // a tenth counts: 1024
  item.def = 2048;
  item.baseCon = 4096;
  // Thirteen fields give the bits 1 to 4096, which add up to 8191; a missing field would leave a
  // gap of exactly its own power.
  EXPECT_EQ(SaleValue(item), 8191);
  item.state = 4;
  EXPECT_EQ(SaleValue(item), 8191 * 5);
}

TEST(SaleValueTest, Cases) {
  struct Case {
    const char* what;
    EquipmentRecord item;
    int value;
  };
  // Each field is divided and cut off by itself: 250 / 100 = 2, 29 / 10 = 2 and 19 / 10 = 1.
  // Adding hp and oriHp first would give 4 instead of 3.
  EquipmentRecord truncated;
  truncated.score = 250;
  truncated.hp = 29;
  truncated.oriHp = 19;
  EquipmentRecord intensified = Helmet(20, 1);
  // Three of twelve steps are bought at 20 each, so the value is (20 + 60) * 2 = 160.
  intensified.intensificationMax = 12;
  intensified.intensification = 9;
  EquipmentRecord maxed = Helmet(3, 0);
  maxed.intensification = 0;
  const Case cases[] = {
      {"plain helmet", Helmet(3, 0), 3},
      {"the same as HERO", Helmet(3, 3), 12},
      {"HERO helmet, DEF 20", Helmet(20, 3), 80},
      {"divisions truncate", truncated, 2 + 2 + 1},
      {"three steps bought, MAGIC", intensified, (20 + 60) * 2},
      {"every step bought", maxed, 3 + 100},
  };
  for (const Case& c : cases) EXPECT_EQ(SaleValue(c.item), c.value) << c.what;
}

TEST(IntensificationValuesTest, BonusByKindAndRisingPrice) {
  struct Case {
    int type;
    int max;
    int left;
    int bonus;
    int price;
  };
  // The bonus per step is 2 for types 0 and 1, 20 for type 2 and 1 for type 3; the price is 200 *
  // (bought + 1). With 1 of 30 left, 29 are bought: 580 and 6000. A price comes out even when no
  // step is left.
  const Case cases[] = {
      {0, 12, 9, 6, 800}, {1, 12, 9, 6, 800},    {2, 12, 9, 60, 800}, {3, 12, 9, 3, 800},
      {0, 5, 5, 0, 200},  {2, 30, 1, 580, 6000}, {3, 1, 0, 1, 400},
  };
  for (const Case& c : cases) {
    EquipmentRecord item;
    item.type = c.type;
    item.intensificationMax = c.max;
    item.intensification = c.left;
    EXPECT_EQ(IntensificationBonus(item), c.bonus) << c.type << " " << c.left << "/" << c.max;
    EXPECT_EQ(IntensificationPrice(item), c.price) << c.type << " " << c.left << "/" << c.max;
  }
}

TEST(PanelTextsTest, LinesOfAnIntensifiedMagicHelmet) {
  EquipmentRecord item = Helmet(7, 1);
  item.itemName01 = "Wild";
  item.itemName02 = "Bronze";
  item.itemName03 = "Armet";
  item.itemOption00 = "DEF: +1";
  item.itemOption01 = "ATK: +4";
  item.atk = 4;
  item.intensificationMax = 12;
  item.intensification = 9;
  const PanelTexts texts = PanelTextsOf(item);
  EXPECT_EQ(texts.name, "WildBronzeArmet[MAGIC]");
  // The bonus of 3 * 2 is appended to the stored text and not added into its number.
  EXPECT_EQ(texts.baseStat, "DEF: +1+6");
  EXPECT_EQ(texts.option, "ATK: +4");
  EXPECT_EQ(texts.steps, "3/12");
  EXPECT_EQ(texts.saleValue, std::to_string((7 + 4 + 60) * 2));
}

TEST(PanelTextsTest, NameColourByRarity) {
  struct Case {
    int state;
    NameColour colour;
  };
  // States outside 0 to 4, here 7 and -1, fall back to the white of state 0.
  const Case cases[] = {{0, {255, 255, 255}}, {1, {0, 216, 255}}, {2, {255, 94, 0}},
                        {3, {255, 228, 0}},   {4, {255, 0, 0}},   {7, {255, 255, 255}},
                        {-1, {255, 255, 255}}};
  for (const Case& c : cases) {
    const NameColour got = NameColourOf(c.state);
    EXPECT_EQ(got.r, c.colour.r) << c.state;
    EXPECT_EQ(got.g, c.colour.g) << c.state;
    EXPECT_EQ(got.b, c.colour.b) << c.state;
  }
}

}  // namespace
}  // namespace dd
