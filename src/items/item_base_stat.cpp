#include "items/item_base_stat.h"

#include "items/item_words.h"

namespace dd {
namespace {

constexpr int kMaterials = 5;

// One level's row for a kind: the draw's modulus, the constant c and the rarity factor k of each
// material (Leather, Bronze or Silk, Iron, Steel, Dragon). A modulus of 0 marks a material the
// level never makes; a modulus of 1 a draw that is taken and ignored.
struct Row {
  int level;
  int modulus[kMaterials];
  int add[kMaterials];
  int rarityTimes[kMaterials];
};

// def = y + c + S + A
const Row kHelmets[] = {
    {1, {1, 2, 3, 0, 0}, {0, 2, 4, 0, 0}, {1, 1, 1, 0, 0}},
    {5, {10, 10, 10, 0, 0}, {10, 21, 32, 0, 0}, {1, 1, 1, 0, 0}},
    {6, {30, 30, 30, 30, 0}, {20, 31, 42, 53, 0}, {1, 1, 1, 1, 0}},
    {10, {80, 80, 0, 80, 80}, {20, 31, 0, 53, 64}, {1, 1, 0, 1, 1}},
};

// def = y + c + k·S + A
const Row kArmours[] = {
    {3, {6, 7, 8, 0, 0}, {5, 6, 7, 0, 0}, {1, 1, 2, 0, 0}},
    {5, {20, 20, 20, 0, 0}, {10, 20, 30, 0, 0}, {1, 1, 2, 0, 0}},
    {7, {40, 40, 40, 40, 0}, {40, 50, 60, 70, 0}, {1, 1, 2, 3, 0}},
    {10, {100, 100, 0, 100, 100}, {40, 50, 0, 70, 80}, {1, 1, 0, 3, 4}},
};

// baseCon = y + c + S + A
const Row kCapes[] = {
    {4, {2, 3, 4, 0, 0}, {1, 2, 3, 0, 0}, {1, 1, 1, 0, 0}},
    {5, {2, 3, 4, 0, 0}, {2, 3, 4, 0, 0}, {1, 1, 1, 0, 0}},
};

// Shoes: oriHp = h·(S + 1) + 50·A with h = ⌊(y + add) / divisor⌋. The tables' "⌊y / 2⌋ + 50" is
// the same number as "⌊(y + 100) / 2⌋", so every cell fits this one shape.
struct ShoeRow {
  int level;
  int modulus;
  int add[kMaterials];
  int divisor[kMaterials];  // 0: not made on this level
};

const ShoeRow kShoeRows[] = {
    {2, 51, {50, 100, 150, 0, 0}, {2, 2, 2, 0, 0}},
    {5, 101, {100, 200, 300, 0, 0}, {2, 2, 2, 0, 0}},
    {8, 1000, {1000, 1500, 2000, 2500, 0}, {2, 2, 2, 2, 0}},
    {10, 5000, {1000, 1500, 0, 2500, 3000}, {2, 2, 0, 2, 1}},
};

template <int N>
int FromRows(const Row (&rows)[N], int level, int material, int state, int area, long draw) {
  for (const Row& row : rows) {
    if (row.level != level || row.modulus[material] == 0) continue;
    return static_cast<int>(draw % row.modulus[material]) + row.add[material] +
           row.rarityTimes[material] * state + area;
  }
  return 0;
}

int Shoes(int level, int material, int state, int area, long draw) {
  for (const ShoeRow& row : kShoeRows) {
    if (row.level != level || row.divisor[material] == 0) continue;
    const int h =
        static_cast<int>((draw % row.modulus + row.add[material]) / row.divisor[material]);
    return h * (state + 1) + 50 * area;
  }
  return 0;
}

}  // namespace

int BaseStatValue(int level, int type, int material, int state, int area, long draw) {
  if (material < 0 || material >= kMaterials) return 0;
  switch (type) {
    case kHelmet:
      return FromRows(kHelmets, level, material, state, area, draw);
    case kArmour:
      return FromRows(kArmours, level, material, state, area, draw);
    case kShoes:
      return Shoes(level, material, state, area, draw);
    case kCape:
      return FromRows(kCapes, level, material, state, area, draw);
    default:
      return 0;
  }
}

}  // namespace dd
