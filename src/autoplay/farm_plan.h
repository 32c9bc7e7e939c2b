#pragma once

#include "autoplay/strategy.h"

namespace dd {

// Where the next run goes when the newest level keeps killing the hero: after farmAfterDeaths
// deaths in a row there, that level is a wall, and runs go to the level before it, which pays
// without the deaths, until the bag is full again (or for farmRuns runs); then one more try.
class FarmPlan {
 public:
  explicit FarmPlan(const Strategy& strategy) : strategy_(strategy) {}

  // Once before each run: true to play the level before the newest.
  bool Farm(bool bagFull);
  // A run on the newest level with a full bag once it has proved a wall: it goes all the way.
  bool Attempt(bool bagFull) const { return wall_ && bagFull && strategy_.farmUntilConFull; }
  // After each run.
  void Ended(bool onNewest, bool won, bool died);

 private:
  const Strategy& strategy_;
  int deaths_ = 0;
  bool wall_ = false;
  int farmed_ = 0;
};

}  // namespace dd
