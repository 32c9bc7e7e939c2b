#pragma once

namespace dd {

class Rng;

// Dungeon levels whose boss chest makes equipment: 1..8 and 10 (level 9 gives a treasure).
bool LevelMakesItems(int level);

// Rarity (state 0..4) for a value 0..10000 of the rarity draw.
int RarityForValue(int level, int value);
// Material (type02) for a value 0..10000 of the material draw.
int MaterialForValue(int level, int value);
// The kind of item a level makes: levels 5 and 10 draw it, the others have one kind.
int DrawKind(int level, Rng& rng);

}  // namespace dd
