#pragma once

#include <nlohmann/json.hpp>

#include "dungeon/run_state.h"

namespace dd {

// What a headless `state` line reports of the hero and the monster on screen.
struct HeroSnapshot {
  int character = 0;
  int hp = 0;
  int mp = 0;
  int atk = 0;
  int def = 0;
  int luk = 0;
};

// Outside battle there is no monster: both stay 0.
struct MonsterSnapshot {
  int hp = 0;
  int kind = 0;
};

// The "run" object of a headless `state` line.
nlohmann::json RunStateJson(const RunState& run, int dungeonArea, const HeroSnapshot& hero,
                            const MonsterSnapshot& monster);

}  // namespace dd
