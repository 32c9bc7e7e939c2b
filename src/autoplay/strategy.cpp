/*
 * Reads, writes and presets the autopilot's strategy as lines of "key = value". A table of member
 * pointers drives both directions: SetField looks a key up in it to check and store a value, and
 * DescribeStrategy walks it to print. LoadStrategy is the way in by name, trying the presets first
 * and then a file, which it hands to ParseStrategy. Errors travel back as text, with an empty
 * string meaning success inside this code.
 */
#include "autoplay/strategy.h"

#include <fstream>
#include <sstream>

namespace dd {
namespace {

// One row per tunable field, so parsing and describing cannot drift apart.
struct Field {
  // A row sets either `number` or `flag` and leaves the other null; `flag` is what tells the two
  // kinds apart. The limits are inclusive and matter for numbers alone.
  const char* key;
  int Strategy::*number = nullptr;
  bool Strategy::*flag = nullptr;
  int min = 0;
  int max = 0;
};

// Built on the first call and shared afterwards. The order of the rows is the order in which
// DescribeStrategy prints them. The limits must fit an int, because SetField narrows a value once
// it has passed them.
const std::vector<Field>& Fields() {
  static const std::vector<Field> fields = {
      {"hpPotionBelowPercent", &Strategy::hpPotionBelowPercent, nullptr, 0, 100},
      {"mpPotionBelowPercent", &Strategy::mpPotionBelowPercent, nullptr, 0, 100},
      {"armSkills", nullptr, &Strategy::armSkills},
      {"bleedAtMonsterHp", &Strategy::bleedAtMonsterHp, nullptr, 0, 100000000},
      {"chanceAtGoldTimes", &Strategy::chanceAtGoldTimes, nullptr, 0, 1000000},
      {"bombAtMonsterHp", &Strategy::bombAtMonsterHp, nullptr, 0, 100000000},
      {"exitBelowHpPercent", &Strategy::exitBelowHpPercent, nullptr, 0, 100},
      {"pubSpinsAboveGold", &Strategy::pubSpinsAboveGold, nullptr, 0, 100000000},
      {"pubWhileLukBelow", &Strategy::pubWhileLukBelow, nullptr, 0, 1000000},
      {"takeHires", nullptr, &Strategy::takeHires},
      {"saveForHireUpTo", &Strategy::saveForHireUpTo, nullptr, 0, 100000000},
      {"replayForHire", nullptr, &Strategy::replayForHire},
      {"farmAfterDeaths", &Strategy::farmAfterDeaths, nullptr, 0, 1000000},
      {"farmRuns", &Strategy::farmRuns, nullptr, 0, 1000000},
      {"farmUntilConFull", nullptr, &Strategy::farmUntilConFull},
      {"pressOnWithFullBag", nullptr, &Strategy::pressOnWithFullBag},
      {"farmHpPotionBelowPercent", &Strategy::farmHpPotionBelowPercent, nullptr, 0, 100},
      {"levelUpFirst", nullptr, &Strategy::levelUpFirst},
      {"keepGold", &Strategy::keepGold, nullptr, 0, 100000000},
      {"hpPotions", &Strategy::hpPotions, nullptr, 0, 1000},
      {"mpPotions", &Strategy::mpPotions, nullptr, 0, 1000},
      {"bombs", &Strategy::bombs, nullptr, 0, 1000},
      {"buyReviver", nullptr, &Strategy::buyReviver},
      {"fillCon", nullptr, &Strategy::fillCon},
      {"boxAboveGold", &Strategy::boxAboveGold, nullptr, 0, 100000000},
      {"weightAtk", &Strategy::weightAtk, nullptr, -1000, 1000},
      {"weightDef", &Strategy::weightDef, nullptr, -1000, 1000},
      {"weightLuk", &Strategy::weightLuk, nullptr, -1000, 1000},
      {"weightHp", &Strategy::weightHp, nullptr, -1000, 1000},
      {"weightMp", &Strategy::weightMp, nullptr, -1000, 1000},
      {"weightCon", &Strategy::weightCon, nullptr, -1000, 1000},
      {"sellSpares", nullptr, &Strategy::sellSpares},
      {"weighByMonsters", nullptr, &Strategy::weighByMonsters},
      {"intensify", nullptr, &Strategy::intensify},
      {"intensifyKeepGold", &Strategy::intensifyKeepGold, nullptr, 0, 100000000},
  };
  return fields;
}

std::string Trim(const std::string& text) {
  // The carriage return is in the set so that files with Windows line ends parse the same.
  const auto first = text.find_first_not_of(" \t\r");
  if (first == std::string::npos) return "";
  const auto last = text.find_last_not_of(" \t\r");
  return text.substr(first, last - first + 1);
}

// True when the whole text is one number. `value` may be written even on failure, as with "12x",
// so it counts only after a true result.
bool ParseInt(const std::string& text, long* value) {
  if (text.empty() || text.size() > 12) return false;
  std::size_t used = 0;
  try {
    *value = std::stol(text, &used);
  } catch (...) {
    // std::stol throws when there are no digits or when the number does not fit a long; both
    // become a plain refusal.
    return false;
  }
  return used == text.size();
}

// Collects into a local list, so one bad word leaves the caller's order as it was. Repeats are
// accepted and the length is free: "3 3 1" is a valid order, an empty text is not.
bool ParseSkillOrder(const std::string& text, std::vector<int>* order) {
  std::istringstream in(text);
  std::vector<int> skills;
  std::string word;
  while (in >> word) {
    long skill = 0;
    if (!ParseInt(word, &skill) || skill < 1 || skill > 3) return false;
    skills.push_back(static_cast<int>(skill));
  }
  if (skills.empty()) return false;
  *order = skills;
  return true;
}

// Sets one key; "" on success, else what is wrong with it.
std::string SetField(const std::string& key, const std::string& value, Strategy* strategy) {
  if (key == "name") {
    strategy->name = value;
    return "";
  }
  // The name and the skill order are neither int nor bool, so they are handled apart from the
  // table.
  if (key == "skillOrder") {
    return ParseSkillOrder(value, &strategy->skillOrder) ? ""
                                                         : "expected skills 1 to 3, like \"3 1 2\"";
  }
  for (const Field& field : Fields()) {
    if (key != field.key) continue;
    if (field.flag) {
      if (value != "true" && value != "false") return "expected true or false";
      strategy->*field.flag = value == "true";
      return "";
    }
    long number = 0;
    // The range is checked while the number is still a long, so a value too big for an int is
    // refused rather than wrapped.
    if (!ParseInt(value, &number) || number < field.min || number > field.max) {
      return "expected a whole number from " + std::to_string(field.min) + " to " +
             std::to_string(field.max);
    }
    strategy->*field.number = static_cast<int>(number);
    return "";
  }
  return "unknown key";
}

// Starts from the defaults and states what differs, so a changed default in Strategy also reaches
// each preset that does not set that field.
Strategy Bold() {
  Strategy s;
  s.name = "bold";
  s.hpPotionBelowPercent = 20;
  s.exitBelowHpPercent = 0;
  s.chanceAtGoldTimes = 20;
  s.hpPotions = 1;
  s.mpPotions = 0;
  s.bombs = 0;
  s.pubSpinsAboveGold = 0;
  s.fillCon = false;  // few potions: the gold goes into levels and intensification
  return s;
}

Strategy Careful() {
  Strategy s;
  s.name = "careful";
  s.hpPotionBelowPercent = 60;
  s.mpPotionBelowPercent = 20;
  s.exitBelowHpPercent = 75;
  s.levelUpFirst = false;
  s.hpPotions = 3;
  s.mpPotions = 2;
  s.bombs = 2;
  s.pubSpinsAboveGold = 200;
  return s;
}

}  // namespace

// The first entry is the plain default Strategy. LoadStrategy finds presets by their `name`, and
// its error message lists those names by hand, so a new preset has to be added there too.
const std::vector<Strategy>& StrategyPresets() {
  static const std::vector<Strategy> presets = {Strategy(), Bold(), Careful()};
  return presets;
}

// Lays the text over what `strategy` already holds: keys not mentioned keep their values, and a
// repeated key takes the last one. It stops at the first bad line, with the lines before it
// already applied.
bool ParseStrategy(const std::string& text, const std::string& origin, Strategy* strategy,
                   std::string* error) {
  std::istringstream in(text);
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    // Blank and comment lines count too, so the number in a message matches the line in the file.
    ++number;
    // Everything from '#' on is dropped, in values as well, so a name cannot contain one. "bombs =
    // 2 # spare" becomes "bombs = 2".
    const std::string content = Trim(line.substr(0, line.find('#')));
    if (content.empty()) continue;
    // The first '=' splits the line; later ones belong to the value.
    const auto equals = content.find('=');
    const std::string where = origin + ":" + std::to_string(number) + ": ";
    if (equals == std::string::npos) {
      *error = where + "expected key = value";
      return false;
    }
    const std::string key = Trim(content.substr(0, equals));
    const std::string problem = SetField(key, Trim(content.substr(equals + 1)), strategy);
    if (!problem.empty()) {
      *error = where + key + ": " + problem;
      return false;
    }
  }
  return true;
}

bool LoadStrategy(const std::string& presetOrFile, Strategy* strategy, std::string* error) {
  // A preset hides a file of the same name: "bold" is the preset, while "./bold" reaches the file.
  for (const Strategy& preset : StrategyPresets()) {
    if (preset.name == presetOrFile) {
      *strategy = preset;
      return true;
    }
  }
  std::ifstream file(presetOrFile);
  if (!file) {
    *error = "'" + presetOrFile +
             "' is neither a strategy preset (steady, bold, careful) nor a "
             "readable file";
    return false;
  }
  std::stringstream text;
  text << file.rdbuf();
  // Parsed into a fresh default strategy and handed over at the end, so a bad file leaves the
  // caller's strategy untouched. The path serves as the name unless the file sets its own.
  Strategy loaded;
  loaded.name = presetOrFile;
  if (!ParseStrategy(text.str(), presetOrFile, &loaded, error)) return false;
  *strategy = loaded;
  return true;
}

// Writes the form ParseStrategy reads, with the two keys outside the table first and last.
std::string DescribeStrategy(const Strategy& strategy) {
  std::ostringstream out;
  out << "name = " << strategy.name << "\n";
  for (const Field& field : Fields()) {
    out << field.key << " = ";
    if (field.flag) {
      // The brackets are needed, as << binds tighter than the conditional.
      out << (strategy.*field.flag ? "true" : "false");
    } else {
      out << strategy.*field.number;
    }
    out << "\n";
  }
  out << "skillOrder =";
  for (int skill : strategy.skillOrder) out << " " << skill;
  out << "\n";
  return out.str();
}

}  // namespace dd
