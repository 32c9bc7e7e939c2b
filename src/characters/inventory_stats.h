#pragma once

#include "characters/player_stats.h"

namespace dd {

class Info;
class KeyValueStore;

// The active hero as the inventory shows it: base numbers with the treasure and pub bonuses kept
// apart in the bonus fields, so the screen can print "ATK : 24" beside "(+4)". The viking's base
// numbers are her battle ones, bonuses included, and her pub fields stay 0.
PlayerStats BuildInventoryStats(const Info& info, KeyValueStore& store);

}  // namespace dd
