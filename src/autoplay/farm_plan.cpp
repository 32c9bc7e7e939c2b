#include "autoplay/farm_plan.h"

namespace dd {

bool FarmPlan::Farm(bool bagFull) {
  if (!wall_ || strategy_.farmRuns <= 0) return false;
  const bool ready = strategy_.farmUntilConFull && bagFull;
  if (ready || farmed_ >= strategy_.farmRuns) {
    farmed_ = 0;
    // Without waiting for a full bag, the wall has to prove itself again.
    if (!strategy_.farmUntilConFull) wall_ = false;
    return false;
  }
  ++farmed_;
  return true;
}

void FarmPlan::Ended(bool onNewest, bool won, bool died) {
  if (!onNewest) return;
  if (won) {
    deaths_ = farmed_ = 0;
    wall_ = false;
  } else if (died && strategy_.farmAfterDeaths > 0 && ++deaths_ >= strategy_.farmAfterDeaths) {
    deaths_ = 0;
    wall_ = true;
  }
}

}  // namespace dd
