/*
 * Supplies the texts of an item: the parts of its name, its option line and its base stat line.
 * Option words and the score line vary with the dungeon level, kind words with level and kind, and
 * the rest with the item's own values. An option, kind, material or rarity outside the tables
 * gives an empty string, so the parts can be joined without checks.
 */
#include "items/item_words.h"

#include "platform/text_format.h"
#include "state/equipment_record.h"

namespace dd {
namespace {

// The option tables below are indexed by initName and have this many entries; kNoOption is equal
// to it and so falls just past their end.
constexpr int kOptionKinds = 10;

// The option words drifted between the levels' tables; each level keeps the words it shipped with.
const char* const kLevelOneWords[kOptionKinds] = {"Wild",     "Healing", "Virulent", "Twisted",
                                                  "Accurate", "Blessed", "Agile",    "Lucky",
                                                  "Greedy",   "Gigantic"};
const char* const kLevelTwoWords[kOptionKinds] = {"Wild",     "Healing", "Poison", "Twisted",
                                                  "Accurate", "Blessed", "Agile",  "Lucky",
                                                  "Greedy",   "Gigantic"};
const char* const kLevelThreeWords[kOptionKinds] = {"Wild",     "Healing", "Virulent", "Twisted",
                                                    "Accurate", "Blessed", "Aglie",    "Lucky",
                                                    "Greedy",   "Giantic"};
const char* const kDeepWords[kOptionKinds] = {"Wild",    "Healing", "Poison", "Twisted", "Accurate",
                                              "Blessed", "Agile",   "Lucky",  "Greedy",  "Giantic"};

const char* const kOptionFormats[kOptionKinds] = {
    "ATK: +%d", "RECOVER: +%d", "POISON: +%d", "FAINTING: +%d", "CRI: +%d",
    "HP: +%d",  "LUK: +%d",     "MONEY: +%d",  "SCORE: +%d",    "CON: +%d"};

bool IsOption(int initName) {
  return initName >= 0 && initName < kOptionKinds;
}

}  // namespace

std::string OptionWord(int level, int initName) {
  if (!IsOption(initName)) return "";
  switch (level) {
    case 1:
      return kLevelOneWords[initName];
    case 2:
      return kLevelTwoWords[initName];
    case 3:
      return kLevelThreeWords[initName];
    // Level 4 and up share this table, as does a level below 1.
    default:
      return kDeepWords[initName];
  }
}

std::string OptionText(int level, int initName, int value) {
  if (!IsOption(initName)) return "";
  // The deeper levels spell the score line differently.
  if (initName == 8 && level >= 4) return FormatText("Score: +%d", value);
  // Each format takes exactly one integer; option 0 with value 5 gives "ATK: +5".
  return FormatText(kOptionFormats[initName], value);
}

std::string MaterialWord(int type, int material) {
  switch (material) {
    case 0:
      return "Leather";
    case 1:
      return type == kCape ? "Silk" : "Bronze";
    case 2:
      return "Iron";
    case 3:
      return "Steel";
    case 4:
      return "Dragon";
    default:
      return "";
  }
}

std::string KindWord(int level, int type) {
  // The kind is used directly as the index, so the words must stay in the order of the kind
  // constants. The level 10 list has no cape, which is why its check below stops at kShoes.
  static const char* const kLevelFive[] = {"Armet", "Armor", "Shoes", "Cape"};
  static const char* const kLevelTen[] = {"RHelmet", "RMail", "RShoes"};
  // Each of these levels names a single kind: level 7 gives "Mail" for kArmour and an empty string
  // for the other kinds.
  static const struct {
    int level;
    int type;
    const char* word;
  } kFixed[] = {{1, kHelmet, "Armet"}, {2, kShoes, "Shoes"},   {3, kArmour, "Armor"},
                {4, kCape, "Cape"},    {6, kHelmet, "Helmet"}, {7, kArmour, "Mail"},
                {8, kShoes, "Shoes"}};
  if (level == 5 && type >= kHelmet && type <= kCape) return kLevelFive[type];
  if (level == 10 && type >= kHelmet && type <= kShoes) return kLevelTen[type];
  for (const auto& fixed : kFixed) {
    if (fixed.level == level && fixed.type == type) return fixed.word;
  }
  return "";
}

// The label follows the field that BaseStatField picks for the kind, so shoes show HP and capes
// show CON.
std::string BaseStatText(int type, int value) {
  switch (type) {
    case kHelmet:
    case kArmour:
      return FormatText("DEF: +%d", value);
    case kShoes:
      return FormatText("HP: +%d", value);
    case kCape:
      return FormatText("CON: +%d", value);
    default:
      return "";
  }
}

std::string RarityPrefix(int state) {
  static const char* const kPrefixes[] = {"", "[MAGIC]", "[RARE]", "[HERO]", "[LEGEND]"};
  return state >= 0 && state <= 4 ? kPrefixes[state] : "";
}

std::string DisplayName(const EquipmentRecord& item) {
  // The three words are taken from the record as they stand, so no level is needed here; only the
  // rarity is looked up again.
  return item.itemName01 + item.itemName02 + item.itemName03 + RarityPrefix(item.state);
}

}  // namespace dd
