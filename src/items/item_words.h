#pragma once

#include <string>

namespace dd {

struct EquipmentRecord;

// Kinds and rarities as the item record numbers them.
constexpr int kHelmet = 0;
constexpr int kArmour = 1;
constexpr int kShoes = 2;
constexpr int kCape = 3;
constexpr int kNoOption = 10;  // initName of an item without option

// The word an option gives the item's name on dungeon level 1..10 ("Wild", "Aglie", ...).
std::string OptionWord(int level, int initName);
// The option's line in the item panel, with its value ("ATK: +5", "Score: +12").
std::string OptionText(int level, int initName, int value);
// "Leather", "Bronze" ("Silk" for a cape), "Iron", "Steel", "Dragon".
std::string MaterialWord(int type, int material);
// The kind word a level gives its items ("Armet", "RMail", ...); empty where the level makes no
// such kind.
std::string KindWord(int level, int type);
// "DEF: +%d", "HP: +%d" or "CON: +%d" by kind.
std::string BaseStatText(int type, int value);
// "", "[MAGIC]", "[RARE]", "[HERO]", "[LEGEND]".
std::string RarityPrefix(int state);
// Option word, material word, kind word and rarity prefix run together: "WildBronzeMail[RARE]".
std::string DisplayName(const EquipmentRecord& item);

}  // namespace dd
