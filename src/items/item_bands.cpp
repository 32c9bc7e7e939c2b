#include "items/item_bands.h"

#include "items/item_words.h"
#include "platform/random.h"

namespace dd {
namespace {

struct Band {
  int last;  // the band covers the values after the previous band's last up to this one
  int result;
};

template <int N>
int Pick(const Band (&bands)[N], int value) {
  for (const Band& band : bands) {
    if (value <= band.last) return band.result;
  }
  return bands[N - 1].result;
}

}  // namespace

bool LevelMakesItems(int level) {
  return level >= 1 && level <= 10 && level != 9;
}

int RarityForValue(int level, int value) {
  static const Band kShallow[] = {{6000, 0}, {10000, 1}};
  static const Band kMiddle[] = {{4000, 0}, {7000, 1}, {9000, 2}, {10000, 3}};
  static const Band kBottom[] = {{7000, 3}, {10000, 4}};
  if (level <= 4) return Pick(kShallow, value);
  if (level <= 8) return Pick(kMiddle, value);
  return Pick(kBottom, value);
}

int MaterialForValue(int level, int value) {
  // The shallow table's top band falls back to Leather.
  static const Band kShallow[] = {{5000, 0}, {7500, 1}, {9687, 2}, {10000, 0}};
  static const Band kFive[] = {{4000, 0}, {7000, 1}, {10000, 2}};
  static const Band kMiddle[] = {{4000, 0}, {7000, 1}, {9500, 2}, {10000, 3}};
  // Level 10 skips Iron. Its top band had no material of its own; it gives the best one there
  // is, Dragon, so the item has a word, a base stat and a picture.
  static const Band kBottom[] = {{4000, 0}, {7000, 1}, {8000, 3}, {9500, 4}, {10000, 4}};
  if (level <= 4) return Pick(kShallow, value);
  if (level == 5) return Pick(kFive, value);
  if (level <= 8) return Pick(kMiddle, value);
  return Pick(kBottom, value);
}

int DrawKind(int level, Rng& rng) {
  switch (level) {
    case 5:
      return static_cast<int>(rng.Next() % 4);
    case 10:
      return static_cast<int>(rng.Next() % 3);  // no capes down there
    case 1:
    case 6:
      return kHelmet;
    case 3:
    case 7:
      return kArmour;
    case 2:
    case 8:
      return kShoes;
    default:
      return kCape;
  }
}

}  // namespace dd
