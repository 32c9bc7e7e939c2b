#pragma once

#include <optional>

#include "state/equipment_record.h"

namespace dd {

class Rng;

// A new random piece of equipment for a dungeon level (1..8 or 10) and area, with every draw in
// the game's order: intensifications, rarity, option kind, kind (levels 5 and 10), material,
// option value (items with an option), base stat. slot stays 0 until the item is stored. An area
// outside 1..3 counts as the nearest one. Level 9 and levels outside 1..10 make nothing.
//
// The option CON and a cape's base CON are kept in the one CON the save holds for an item, so
// such an item comes out with optionCon = baseCon = their sum, as it reads back from the store.
std::optional<EquipmentRecord> GenerateItem(int level, int area, Rng& rng);

}  // namespace dd
