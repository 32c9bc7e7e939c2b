#pragma once

#include <ostream>

#include "state/equipment_record.h"

namespace dd {

// Readable failures: every field of the record on one line.
inline void PrintTo(const EquipmentRecord& r, std::ostream* out) {
  *out << "{slot " << r.slot << " type " << r.type << " type02 " << r.type02 << " initName "
       << r.initName << " state " << r.state << " names '" << r.itemName01 << "' '" << r.itemName02
       << "' '" << r.itemName03 << "' options '" << r.itemOption00 << "' '" << r.itemOption01
       << "' atk " << r.atk << " heal " << r.heal << " poison " << r.poison << " fainting "
       << r.fainting << " hitrate " << r.hitrate << " hp " << r.hp << " luk " << r.luk << " money "
       << r.money << " score " << r.score << " optionCon " << r.optionCon << " baseCon "
       << r.baseCon << " def " << r.def << " oriHp " << r.oriHp << " intensification "
       << r.intensification << "/" << r.intensificationMax << "}";
}

}  // namespace dd
