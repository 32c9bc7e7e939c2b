/*
 * Derives an item's prices, bonus, name colour and panel texts from its record, without changing
 * it. The record stores how many intensification steps are left, so the bonus, the price, the sale
 * value and the step text all start from IntensificationsDone.
 */
#include "inventory/item_values.h"

#include "items/item_words.h"
#include "state/equipment_record.h"

namespace dd {
namespace {

constexpr int kStepPrice = 200;
constexpr int kSaleValuePerStep = 20;

}  // namespace

int IntensificationsDone(const EquipmentRecord& item) {
  // With a maximum of 12 and 9 steps left, 3 are done.
  return item.intensificationMax - item.intensification;
}

int IntensificationBonus(const EquipmentRecord& item) {
  const int done = IntensificationsDone(item);
  switch (item.type) {
    case kHelmet:
    case kArmour:
      return done * 2;
    case kShoes:
      return done * 20;
    default:
      return done;
  }
}

int SaleValue(const EquipmentRecord& item) {
  // Each division drops its remainder before the sum is taken, so 25 HP counts as 2 and 9 HP as
  // nothing.
  const int sum = item.atk + item.heal + item.poison + item.fainting + item.hitrate + item.hp / 10 +
                  item.luk + item.money + item.score / 100 + item.optionCon + item.oriHp / 10 +
                  item.def + item.baseCon + kSaleValuePerStep * IntensificationsDone(item);
  // State 0 pays the plain sum; a sum of 40 in state 1 pays 80.
  return sum * (item.state + 1);
}

int IntensificationPrice(const EquipmentRecord& item) {
  return (IntensificationsDone(item) + 1) * kStepPrice;
}

NameColour NameColourOf(int state) {
  switch (state) {
    case 1:
      return {0, 216, 255};
    case 2:
      return {255, 94, 0};
    case 3:
      return {255, 228, 0};
    case 4:
      return {255, 0, 0};
    default:
      return {255, 255, 255};
  }
}

PanelTexts PanelTextsOf(const EquipmentRecord& item) {
  PanelTexts texts;
  texts.name = DisplayName(item);
  // The bonus is appended even when no step is done, and then reads "+0".
  texts.baseStat = item.itemOption00 + "+" + std::to_string(IntensificationBonus(item));
  texts.option = item.itemOption01;
  texts.steps =
      std::to_string(IntensificationsDone(item)) + "/" + std::to_string(item.intensificationMax);
  texts.saleValue = std::to_string(SaleValue(item));
  return texts;
}

}  // namespace dd
