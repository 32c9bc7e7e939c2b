#pragma once

#include <string>
#include <vector>

#include "dungeon/landing.h"
#include "dungeon/run_state.h"
#include "platform/random.h"

namespace dd {

// The hero's values the events change, bound to wherever the hero keeps them.
struct HeroVitals {
  int& hp;
  int& mp;
  int& atk;
  int& def;
};

// One line of an event's notice, placed in the notice picture's own space. A line with a wrap box
// is one block of text broken to fit the box, left aligned.
struct NoticeLine {
  std::string text;
  float x = 0.0f;
  float y = 0.0f;
  float wrapWidth = 0.0f;
  float wrapHeight = 0.0f;
};

enum class EventFlash {
  kNone,
  kBrighten,  // white added onto the picture below (blend: destination colour, one)
  kWhite,     // a plain white sheet
};

// How an instance event shows itself before its effect is applied.
struct InstanceEventLook {
  std::string picture;  // 230 × 210
  std::string sound;    // empty: silent
  bool shakesStage = false;
  EventFlash flash = EventFlash::kNone;
};

InstanceEventLook LookOfEvent(MapEvent event);

// Applies one of the seven notice events (all but the hunchback) to the hero and the run, with the
// draw it needs, and returns the lines of its notice. Other events change nothing and return none.
std::vector<NoticeLine> ApplyInstanceEvent(MapEvent event, Rng& rng, HeroVitals hero,
                                           RunState& run);

// The rules behind the events, one value each.
int TrapHp(int hp);
float AtkBuffFactor(long draw);
int BuffedAtk(int atk, int baseAtk, float factor);
int DefBuffGain(long draw);
int SpringHeal(long draw);
int MeditationGain(long draw);
int PoisonGasDamage(long draw);
int GoblinShieldDef(long draw);

// The treasure hunchback: how long it keeps growing (0.1 to 10 s), and the gold of one tap, which
// goes straight into the run's purse.
float HunchbackGrowSeconds(Rng& rng);
int TapHunchback(Rng& rng, RunState& run);
std::string HunchbackGoldText(int gold);

}  // namespace dd
