#pragma once

#include "dungeon/run_state.h"
#include "platform/random.h"

namespace dd {

// The width of a bar for value out of max: never negative; an empty maximum shows an empty bar.
float BarRatio(int value, int max);
// The MP bar is also never drawn longer than full on its way down.
float ShrinkingMpRatio(int mp, int maxMp);

// Where the marker riding on the progress bar goes; it stays at home until the bar is long
// enough to carry half of it.
struct MarkerMove {
  bool moves = false;
  float x = 0.0f;
  float y = 0.0f;
};
MarkerMove ProgressMarkerMove(float ratio, float barWidth, float markerWidth);

// The row (its top, in pixels) of the action button's sheet to show this frame.
int ActionButtonRow(const RunState& run);

// The dripping water is only heard while the walk has nothing else going on.
bool DripsWater(const RunState& run, bool soundOn);

// Where one coin of the shower flies, relative to where it starts; three draws in this order.
struct CoinFlight {
  float control1X = -200.0f;
  float control1Y = 0.0f;
  float control2X = -200.0f;
  float control2Y = 150.0f;
  float endX = 0.0f;
  float endY = 0.0f;
};
CoinFlight DrawCoinFlight(Rng& rng);

}  // namespace dd
