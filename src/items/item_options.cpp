/*
 * Computes an option's value from one random draw and maps an option number to the record field it
 * raises. Levels 1 to 4 use tables with one column per level; deeper levels use one column per
 * rarity, with other draw ranges on level 10. The usual pattern is the draw modulo a range, plus a
 * base, plus a bonus for the area.
 */
#include "items/item_options.h"

#include <algorithm>

#include "state/equipment_record.h"

namespace dd {
namespace {

// ⌊tenths / 10 · y⌋ in whole numbers, so 1.3 · 10 is 13 and not 12.999….
int Tenths(int tenths, long y) {
  // Division drops the fraction: 13 tenths of 9 is 117 / 10, which gives 11.
  return static_cast<int>(tenths * y / 10);
}

// Levels 1 to 4 make only MAGIC options; each column is one level.
int ShallowOption(int level, int initName, int area, long r) {
  const int l = level - 1;
  switch (initName) {
    case 0: {
      static const int kMod[] = {6, 8, 10, 12}, kAdd[] = {1, 3, 5, 7};
      // On level 1 the sum runs from 1 to 6, so area 1 gives 2 to 8.
      return Tenths(13, r % kMod[l] + kAdd[l]) + area;
    }
    case 1:
      return 3 + area;
    case 2: {
      static const int kMod[] = {11, 16, 21, 31}, kAdd[] = {20, 30, 40, 60};
      return static_cast<int>(r % kMod[l]) + kAdd[l] + 2 * area;
    }
    case 3:
    case 4:
    case 6:
    case 7: {
      static const int kMod[] = {2, 3, 4, 5}, kAdd[] = {2, 4, 6, 8};
      return static_cast<int>(r % kMod[l]) + kAdd[l] + area;
    }
    case 5: {
      static const int kMod[] = {11, 21, 26, 31}, kAdd[] = {20, 40, 50, 60};
      return static_cast<int>(r % kMod[l]) + kAdd[l] + 2 * area;
    }
    case 8: {
      static const int kMod[] = {101, 201, 301, 401};
      return 3 * area * static_cast<int>(r % kMod[l]);
    }
    case 9: {
      // A modulus of 1 leaves remainder 0, so levels 1 and 2 give a fixed 2 and 4.
      static const int kMod[] = {1, 1, 2, 3}, kAdd[] = {2, 4, 6, 8};
      return static_cast<int>(r % kMod[l]) + kAdd[l];
    }
    default:
      return 0;
  }
}

// Levels 5 to 8 share one table and level 10 ("bottom") has its own draws; the columns are
// MAGIC, RARE, HERO and LEGEND.
int DeepOption(bool bottom, int initName, int state, int area, long r) {
  // Rarities 1 to 4 become columns 0 to 3; the clamp keeps the index inside the tables, so rarity
  // 0 would read the MAGIC column.
  const int s = std::clamp(state, 1, 4) - 1;
  auto y = [&](long shallowMod, long bottomMod) {
    return static_cast<int>(r % (bottom ? bottomMod : shallowMod));
  };
  switch (initName) {
    case 0: {
      static const int kTenths[] = {13, 14, 15, 10};
      return Tenths(kTenths[s], y(14, 100) + 9) + area;
    }
    case 1: {
      static const int kAdd[] = {3, 4, 5, 1};
      // HERO on level 10 is the one cell that differs by depth: 6 instead of 5, so area 2 gives 8
      // rather than 7.
      return (s == 2 && bottom ? 6 : kAdd[s]) + area;
    }
    case 2: {
      static const int kAdd[] = {90, 100, 110, 40};
      return y(41, 100) + kAdd[s] + 2 * area;
    }
    case 3:
    case 4:
    case 6:
    case 7: {
      static const int kAdd[] = {10, 11, 12, 5};
      // On level 10 option 7 draws from 0 to 99, the other three from 0 to 9.
      return (initName == 7 ? y(6, 100) : y(6, 10)) + kAdd[s] + area;
    }
    case 5: {
      static const int kAdd[] = {200, 300, 400, 100};
      return y(101, 2000) + kAdd[s] + 2 * area;
    }
    case 8: {
      static const int kTimes[] = {3, 4, 5, 1};
      return kTimes[s] * area * y(1001, 10001);
    }
    case 9: {
      static const int kAdd[] = {10, 11, 12, 5};
      return y(6, 10) + kAdd[s];
    }
    default:
      return 0;
  }
}

}  // namespace

int OptionValue(int level, int initName, int state, int area, long draw) {
  if (level >= 1 && level <= 4) return ShallowOption(level, initName, area, draw);
  return DeepOption(level == 10, initName, state, area, draw);
}

int* OptionField(EquipmentRecord& item, int initName) {
  switch (initName) {
    case 0:
      return &item.atk;
    case 1:
      return &item.heal;
    case 2:
      return &item.poison;
    case 3:
      return &item.fainting;
    case 4:
      return &item.hitrate;
    case 5:
      return &item.hp;
    case 6:
      return &item.luk;
    case 7:
      return &item.money;
    case 8:
      return &item.score;
    case 9:
      return &item.optionCon;
    default:
      // Null marks a number that is no option, so GenerateItem checks initName before writing
      // through the pointer.
      return nullptr;
  }
}

}  // namespace dd
