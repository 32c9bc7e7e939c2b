#include "treasure_room/treasure_table.h"

#include "dungeon/run_end_save.h"

namespace dd {

namespace {

// Shown as written, trailing spaces included.
constexpr TreasureText kTexts[kTreasureCount] = {
    {"EBON RING", "Effect : MAXHP + 10 as the number of treasure"},
    {"CRYSTAL OF TIVAL", "Effect : Each treasure gives MAXMP + 3"},
    {"SILVER POTION", "Effect : Each treasure gives HEALING + 1"},
    {"STAR OF KELLOS", "Effect : Each treasure gives Finding A treasureBox rate +1%"},
    {"OBSIDAN RING", "Effect : Each treasure gives DEF + 2"},
    {"HARP OF GOLD", "Effect : Each treasure gives MONEY + 10 When you won a battle "},
    {"STAFF OF LIGHT", "Effect : Each treasure gives ATK + 2"},
    {"JINN LAMP", "Effect : Each treasure gives LUK + 2"},
    {"GIANT RUBY", "Effect : Each treasure gives MAXHP + 100"},
    {"CHALICE OF BLOOD", "Effect : HEALING + 50"},
    {"GOLD RING", "Effect : MONEY x 2"},
    {"ENGEL SUN STAFF ", "ItemAblity : Revive Character"},
};

constexpr TreasureText kNoText = {"", ""};

bool IsTreasure(int treasure) {
  return treasure >= 1 && treasure <= kTreasureCount;
}

}  // namespace

const TreasureText& TreasureTextOf(int treasure) {
  return IsTreasure(treasure) ? kTexts[treasure - 1] : kNoText;
}

int TreasureGroup(int treasure) {
  return IsTreasure(treasure) ? (treasure - 1) / 3 : -1;
}

std::string TreasureCountText(int treasure, int count) {
  return std::to_string(count) + "/" + std::to_string(TreasureMaxCount(treasure));
}

// The first name is short and has a narrow box; every other one needs the wide box, whose left
// edge lines up with the narrow one's.
TextPlace TreasureNamePlace(int treasure) {
  if (treasure == 1) return {{306.7f, 153.3f}, {190, 50}};
  return {{353.8f, 153.3f}, {290, 50}};
}

// Effects wrap onto three or four lines of our font in the panel's 190 units, so every box is
// five lines tall and hangs down from the same top edge; the longest three always started a
// little lower. A shorter box would cut the last lines off.
TextPlace TreasureEffectPlace(int treasure) {
  constexpr float kHeight = 100;
  const float top = (treasure == 4 || treasure == 6 || treasure == 7) ? 139.5f : 140.0f;
  return {{306.7f, top - kHeight / 2}, {190, kHeight}};
}

float CollectionGauge(const int (&counts)[kTreasureCount]) {
  float plentiful = 0;
  float middle = 0;
  float unique = 0;
  for (int k = 0; k < 3; ++k) plentiful += static_cast<float>(counts[k]);
  for (int k = 3; k < 9; ++k) middle += static_cast<float>(counts[k]);
  for (int k = 9; k < 12; ++k) unique += static_cast<float>(counts[k]);
  return plentiful / 1200.0f + middle / 120.0f + unique / 12.0f;
}

}  // namespace dd
