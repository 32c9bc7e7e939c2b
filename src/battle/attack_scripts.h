#pragma once

#include "battle/combatants.h"
#include "platform/random.h"
#include "state/info.h"

namespace dd {

// The bonus and ATK factor of one hitting step.
struct HitParams {
  int bonus = 0;
  float factor = 1.0f;
};

// Plain attacks: the warrior's come from the game record's tables, everyone else's are (0, 1).
HitParams PlainHit(int character, const Info& info);
HitParams RushHit(const Info& info, int s);
HitParams AmbushHit(const Info& info, int s);
HitParams WarriorFocusHit(const Info& info, int s);
HitParams BeatingHit(int s);
HitParams RapineHit(int s);
// The ninja's Clocking and Shadow and the mage's IceBall and Meteo grow with the ninja's third
// skill level t, not with their own.
HitParams ClockingHit(int t);
// The Shadow's bonus is a draw of its own, made only once its blow has landed.
constexpr float kShadowFactor = 1.0f;
HitParams ShadowHit(Rng& rng, int t);
HitParams ThunderBallHit();
HitParams IceBallHit(int t);
HitParams MeteorHit(int t);

// Rapine's coins, hit or miss.
int RapineCoins(Rng& rng, int s);
// Turns Clocking hides the ninja.
int ClockingHideTurns(int t);

// The monk's Focus: an aura and an ATK buff for three charges. Re-casting first takes 30 % of
// the current ATK away with the old aura.
double MonkFocusFactor(int s);
void CastMonkFocus(BattleState& battle, CombatHero& hero, int s);
// After the monk's plain attack or Beating: an aura still up is taken down with 30 % of her ATK.
// Returns true when it was.
bool ApplyAuraRule(BattleState& battle, CombatHero& hero);
// Chakra heals 10 % of the maximum per skill level. Returns the HP gained.
int CastChakra(CombatHero& hero, int maxHp, int s);

// Meteo: how many meteors fall, and each one's flight.
int DrawMeteorCount(Rng& rng);
struct MeteorFlight {
  int offset = 0;      // x offset b of the start, the end is b + 100 further right
  float scale = 3.0f;  // 3.0 .. 4.8
};
MeteorFlight DrawMeteorFlight(Rng& rng);
inline bool MeteorMayStart(int meteorsStarted, int meteorsTotal, int monsterHp) {
  return meteorsStarted < meteorsTotal && monsterHp > 0;
}

}  // namespace dd
