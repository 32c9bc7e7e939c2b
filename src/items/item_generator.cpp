/*
 * Rolls a complete equipment record for a dungeon level. A single generator feeds the choices in a
 * fixed order, and later steps lean on earlier ones: rarity decides whether there is an option,
 * and kind and material shape the base stat.
 */
#include "items/item_generator.h"

#include <algorithm>

#include "items/item_bands.h"
#include "items/item_base_stat.h"
#include "items/item_options.h"
#include "items/item_words.h"
#include "platform/random.h"

namespace dd {
namespace {

int Draw(Rng& rng, long modulus) {
  return static_cast<int>(rng.Next() % modulus);
}

int* BaseStatField(EquipmentRecord& item) {
  switch (item.type) {
    case kShoes:
      return &item.oriHp;
    case kCape:
      return &item.baseCon;
    default:
      return &item.def;
  }
}

}  // namespace

std::optional<EquipmentRecord> GenerateItem(int level, int area, Rng& rng) {
  if (!LevelMakesItems(level)) return std::nullopt;
  area = std::clamp(area, 1, 3);

  EquipmentRecord item;
  item.intensification = Draw(rng, 30) + 1;
  item.intensificationMax = item.intensification;
  item.state = RarityForValue(level, Draw(rng, 10001));
  item.initName = Draw(rng, 10);
  // Rarity 0 carries no option, but its draw is already taken, so kind and material come from the
  // same place in the sequence either way.
  if (item.state == 0) item.initName = kNoOption;
  item.type = DrawKind(level, rng);
  item.type02 = MaterialForValue(level, Draw(rng, 10001));

  if (item.initName < kNoOption) {
    const int value = OptionValue(level, item.initName, item.state, area, rng.Next());
    *OptionField(item, item.initName) = value;
    item.itemName01 = OptionWord(level, item.initName);
    item.itemOption01 = OptionText(level, item.initName, value);
  }

  int& base = *BaseStatField(item);
  base = BaseStatValue(level, item.type, item.type02, item.state, area, rng.Next());
  item.itemName02 = MaterialWord(item.type, item.type02);
  item.itemOption00 = BaseStatText(item.type, base);
  item.itemName03 = KindWord(level, item.type);

  // The save has one CON per item; without this an option CON would be lost on the first save.
  item.baseCon += item.optionCon;
  // A cape with base CON 7 and option CON 5 ends with 12 in both fields, while its texts, built
  // earlier, still show 7 and 5.
  item.optionCon = item.baseCon;
  return item;
}

}  // namespace dd
