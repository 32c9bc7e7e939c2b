#pragma once

#include <string>

#include "platform/engine/geometry.h"
#include "state/info.h"

namespace dd {

// What the treasure room tells of treasure 1..12. The most a collection holds of each is
// TreasureMaxCount (dungeon/run_end_save.h), shared with the run end that caps the counts.
struct TreasureText {
  const char* name;
  const char* effect;
};

// Empty texts for a number outside 1..12.
const TreasureText& TreasureTextOf(int treasure);

// Where the information panel writes a treasure's name and effect: the label's centre and its
// wrap box, in panel units.
struct TextPlace {
  Vec2 centre;
  Size box;
};
TextPlace TreasureNamePlace(int treasure);
TextPlace TreasureEffectPlace(int treasure);

// The treasures come in four groups of three (1–3, 4–6, 7–9, 10–12) that share a name colour;
// −1 outside 1..12.
int TreasureGroup(int treasure);

// The count label of a found treasure's slot: "37/100".
std::string TreasureCountText(int treasure, int count);

// How far the collection has come, from the counts by treasure number − 1: every copy of the
// three plentiful treasures weighs a tenth of one of the middle six, which weighs a tenth of one
// of the three unique ones. A full collection stops short of 1.
float CollectionGauge(const int (&counts)[kTreasureCount]);

}  // namespace dd
