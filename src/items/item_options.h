#pragma once

namespace dd {

struct EquipmentRecord;

// The value of option initName (0..9) on a level 1..8 or 10, from one draw taken by the caller:
// every option takes its draw, also those whose value does not depend on it. state picks the
// rarity column on levels 5 and deeper; area is 1..3.
int OptionValue(int level, int initName, int state, int area, long draw);

// The field of the record that option initName raises (atk, heal, ... optionCon).
int* OptionField(EquipmentRecord& item, int initName);

}  // namespace dd
