#pragma once

#include <string>

namespace dd {

struct EquipmentRecord;

// Steps of intensification already bought: the item keeps how many are left.
int IntensificationsDone(const EquipmentRecord& item);
// What those steps have added to the base stat: 2 DEF a step on helmets and armour, 20 HP on
// shoes, 1 CON on capes.
int IntensificationBonus(const EquipmentRecord& item);
// The gold a sale pays, also shown in the item panel. Big options count less (a tenth of the HP,
// a hundredth of the score) and every bought step adds 20 before the rarity multiplies it all.
int SaleValue(const EquipmentRecord& item);
// The next step costs 200 more than the last: 200, 400, 600, ...
int IntensificationPrice(const EquipmentRecord& item);

struct NameColour {
  int r, g, b;
};
// The colour of the item's name by rarity; white for anything unknown.
NameColour NameColourOf(int state);

// The texts of an item panel, from the top.
struct PanelTexts {
  std::string name;       // "WildBronzeMail[RARE]"
  std::string baseStat;   // "DEF: +3+6": the stat as made, then what intensification added
  std::string option;     // "ATK: +5", empty without option
  std::string steps;      // "3/12": steps done of steps possible
  std::string saleValue;  // "80"
};
PanelTexts PanelTextsOf(const EquipmentRecord& item);

}  // namespace dd
