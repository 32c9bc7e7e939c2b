#pragma once

#include <string>
#include <vector>

namespace dd {

// How the autopilot plays: a handful of thresholds a designer can change without touching code.
// Percentages are of the hero's maximum; gold amounts are the purse shown on screen.
struct Strategy {
  std::string name = "steady";

  // In the dungeon.
  int hpPotionBelowPercent = 40;   // drink an HP potion when HP falls below this share
  int mpPotionBelowPercent = 0;    // the same for MP; 0 never drinks one
  bool armSkills = true;           // arm the strongest skill MP allows before each spin
  int bleedAtMonsterHp = 20000;    // the warrior's Rush instead against this much HP; 0 never
  int chanceAtGoldTimes = 0;       // buy chance when the purse holds this many prices; 0 never
  int bombAtMonsterHp = 600;       // throw a bomb at a monster with at least this much HP; 0 never
  int exitBelowHpPercent = 60;     // after a chest, leave the dungeon when HP is below this share
  int pubSpinsAboveGold = 0;       // spin the pub's reels while the purse is above this
  int pubWhileLukBelow = 60;       // the pub only while a kiss still raises LUK (or a hire waits)
  bool takeHires = true;           // say yes to every colleague the pub offers
  int saveForHireUpTo = 10000;     // keep gold for a colleague at most this dear, once met
  bool replayForHire = true;       // with that gold, go back to the colleague's level
  int farmAfterDeaths = 10;        // after this many deaths in a row on the newest level...
  int farmRuns = 20;               // ...play at most this many on the level before it; 0 never
  bool farmUntilConFull = true;    // ...and try the wall again only with a full bag
  bool pressOnWithFullBag = true;  // that try never leaves the dungeon early
  int farmHpPotionBelowPercent = 0;  // while farming, HP potions only below this share

  // Between runs, in the shop.
  bool levelUpFirst = true;  // level-ups before consumables (false: consumables first)
  int keepGold = 0;          // gold never spent in the shop
  int hpPotions = 2;         // HP potions to carry into a run
  int mpPotions = 1;
  int bombs = 1;
  bool buyReviver = true;    // keep a reviver when a waiting hero can use it
  bool fillCon = true;       // after the counts above, HP potions up to what the hero can carry
  int boxAboveGold = 20000;  // open the sacred box while the viking is sealed in it; 0 never
  std::vector<int> skillOrder = {1, 2, 3};  // which skill each skill-choice popup raises first

  // In the inventory: what a worn item is worth, per point of each stat the screen shows.
  int weightAtk = 3;
  int weightDef = 2;
  int weightLuk = 1;
  int weightHp = 1;
  int weightMp = 1;
  int weightCon = 5;
  bool sellSpares = true;  // sell the bag items that were not worth wearing
  // Weigh ATK, DEF, HP and CON by the blows and hits the battles of the level showed (the table
  // above until a battle was seen).
  bool weighByMonsters = true;
  bool intensify = true;      // intensify the worn pieces with the gold left over
  int intensifyKeepGold = 0;  // gold intensification never spends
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
