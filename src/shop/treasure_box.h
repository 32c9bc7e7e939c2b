#pragma once

#include <string>

namespace dd {

class Info;
class KeyValueStore;
class Rng;

// The prizes of the sacred treasure box; the number is also the roulette icon.
enum BoxPrizeCode {
  kPrizeHpPotion = 0,
  kPrizeMpPotion = 1,
  kPrizeBomb = 2,
  kPrizeGold = 3,
  kPrizeViking = 4
};

struct BoxPrize {
  int code = kPrizeHpPotion;
  int amount = 0;  // gold only
};

// How many roulette steps the show runs, and the pause after each.
constexpr int kRouletteSteps = 15;
float RoulettePause(int step);  // step 0..14

// One roulette step: an icon other than the last one, the viking's among them only while she is
// still sealed. Draws again until it differs.
int RouletteIcon(Rng& rng, bool vikingHired, int lastIcon);

// The band value of one draw, 0..9998.
int BoxBandValue(long draw);

// The prize itself: one band draw, and one more for an amount of gold. Once the viking is hired,
// her band pays gold.
BoxPrize DrawBoxPrize(Rng& rng, bool vikingHired);

// Gives the prize: its fields and keys as one saved action, then a flush. Returns "" when it was
// saved, otherwise the player's words for why it was not (and nothing was given).
std::string ApplyBoxPrize(const BoxPrize& prize, Info& info, KeyValueStore& store);

std::string BoxPrizeText(const BoxPrize& prize);

}  // namespace dd
