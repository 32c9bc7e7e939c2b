#pragma once

#include <string>
#include <vector>

namespace dd {

// How the autopilot plays: a handful of thresholds a designer can change without touching code.
// Percentages are of the hero's maximum; gold amounts are the purse shown on screen.
struct Strategy {
  std::string name = "steady";

  // In the dungeon.
  int hpPotionBelowPercent = 40;  // drink an HP potion when HP falls below this share
  int mpPotionBelowPercent = 0;   // the same for MP; 0 never drinks one
  bool armSkills = true;          // arm the strongest skill MP allows before each spin
  int chanceAtGoldTimes = 0;      // buy chance when the purse holds this many prices; 0 never
  int bombAtMonsterHp = 600;      // throw a bomb at a monster with at least this much HP; 0 never
  int exitBelowHpPercent = 25;    // after a chest, leave the dungeon when HP is below this share
  int pubSpinsAboveGold = 0;      // spin the pub's reels while the purse is above this
  bool takeHires = true;          // say yes to every colleague the pub offers

  // Between runs, in the shop.
  bool levelUpFirst = true;  // level-ups before consumables (false: consumables first)
  int keepGold = 0;          // gold never spent in the shop
  int hpPotions = 2;         // HP potions to carry into a run
  int mpPotions = 1;
  int bombs = 1;
  bool buyReviver = true;                   // keep a reviver when a waiting hero can use it
  std::vector<int> skillOrder = {1, 2, 3};  // which skill each skill-choice popup raises first

  // In the inventory: what a worn item is worth, per point of each stat the screen shows.
  int weightAtk = 3;
  int weightDef = 2;
  int weightLuk = 1;
  int weightHp = 1;
  int weightMp = 1;
  int weightCon = 5;
  bool sellSpares = true;  // sell the bag items that were not worth wearing
};

// The built-in tables, by name: "steady" (the default), "bold" and "careful".
const std::vector<Strategy>& StrategyPresets();

// A preset's name, or a file of "key = value" lines (the field names above; '#' starts a
// comment; skillOrder takes a list like "3 1 2"; booleans are true/false). A file starts from
// "steady" and changes only what it names. False with the reason on a bad name, key or value.
bool LoadStrategy(const std::string& presetOrFile, Strategy* strategy, std::string* error);

// The same rules on text already read; `origin` names it in messages.
bool ParseStrategy(const std::string& text, const std::string& origin, Strategy* strategy,
                   std::string* error);

// The table as "key = value" lines, so a report says what played.
std::string DescribeStrategy(const Strategy& strategy);

}  // namespace dd
