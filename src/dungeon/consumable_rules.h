#pragma once

#include <string>

namespace dd {

class Info;
class KeyValueStore;

// The bag's three items, by the tag of their button.
enum BagItem { kHpPotionItem = 0, kMpPotionItem = 1, kBombItem = 2 };

enum class ItemUseOutcome {
  kNothing,      // none left, or no such item
  kDrunk,        // a potion healed the hero
  kAlreadyFull,  // a potion refused at a full pool
  kBombThrown,
  kBattleOnly,  // a bomb refused outside battle
  kNotSaved,    // the store could not keep the count: nothing was used
};

struct ItemUseResult {
  ItemUseOutcome outcome = ItemUseOutcome::kNothing;
  // The effect to play, or empty.
  std::string sound;
  // The refusal notice's text, or empty.
  std::string notice;
};

// The hero's pools as a potion sees them; a potion changes hp or mp.
struct HeroPools {
  int hp = 0;
  int mp = 0;
  int maxHp = 0;
  int maxMp = 0;
};

// A potion gives back 30 % of the pool's maximum, whole part only, never past the maximum.
int PotionRefill(int value, int maximum);

// Uses one bag item: the count in the record goes down and its key is written at once; the store
// is flushed on every call, used or not, so that quitting right after keeps the count.
ItemUseResult UseBagItem(int item, HeroPools& pools, bool inBattle, Info& info,
                         KeyValueStore* store);

}  // namespace dd
