#pragma once

#include <string>

#include "platform/engine/geometry.h"

namespace dd {

class Info;
class KeyValueStore;

// Everything on the shelf costs the same.
constexpr int kGoodPrice = 500;

// The goods by the grid cell they lie in (column-major, three rows to a column).
enum ShopCell {
  kCellHpPotion = 1,
  kCellBox = 2,
  kCellMpPotion = 4,
  kCellBomb = 7,
  kCellReviver = 10
};

constexpr const char* kBoughtText = "You bought the item.";
constexpr const char* kConFullText = "CON is full, Can't buy item more.";
constexpr const char* kNotEnoughGoldText = "Not enough Gold.";
constexpr const char* kOnlyOneText = "Can't buy more than one";

struct ShopGood {
  int cell;
  Rect icon;  // in "img_shop_icon01(105x105).png"
  const char* description;
  bool hasHoldsLine;
};

// Null for a cell that holds no good (the banner, the empty cell, anything else).
const ShopGood* GoodAt(int cell);
bool IsGoodCell(int cell);

// The grid: cell n lies in column (n − 1) / 3 + 1 and row (n − 1) % 3 + 1.
inline int CellColumn(int cell) {
  return (cell - 1) / 3 + 1;
}
inline int CellRow(int cell) {
  return (cell - 1) % 3 + 1;
}

// Potions and bombs held: what the carrying capacity limits (the reviver is apart).
int ConsumablesHeld(const Info& info);
// What the holds line of a good shows (the reviver as 0 or 1).
int HoldsOf(int cell, const Info& info);
std::string HoldsText(int count);

enum class PurchaseKind {
  kBought,   // a potion, a bomb or the reviver is paid and held
  kBoxPaid,  // the box is paid; its show decides the prize
  kConFull,
  kNotEnoughGold,
  kOnlyOne,
  kSilent,    // short of gold and refused for the other reason too: nothing is said
  kNotSaved,  // paid and taken, but the store could not keep it: nothing happened
};

struct Purchase {
  PurchaseKind kind = PurchaseKind::kSilent;
  const char* message = "";  // empty when nothing is shown
  int holds = 0;             // the new count for the holds line after kBought
};

// The Buy button of a good's popup. `totalCon` is the active hero's carrying capacity. A paid good
// writes the gold, then its own key, as one saved action; every press ends with a flush.
Purchase BuyGood(int cell, int totalCon, Info& info, KeyValueStore& store);

}  // namespace dd
