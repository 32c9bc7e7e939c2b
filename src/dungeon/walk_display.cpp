/*
 * Turns run values into what the walk shows or plays: bar lengths, the marker's place, a button
 * row, the dripping sound and a coin's path. The results depend on the arguments alone, except
 * that DrawCoinFlight also advances the generator it is given.
 */
#include "dungeon/walk_display.h"

namespace dd {

float BarRatio(int value, int max) {
  if (max <= 0 || value <= 0) return 0.0f;
  // Not capped at full: 15 out of 10 gives 1.5.
  return static_cast<float>(value) / static_cast<float>(max);
}

float ShrinkingMpRatio(int mp, int maxMp) {
  const float ratio = BarRatio(mp, maxMp);
  return ratio > 1.0f ? 1.0f : ratio;
}

MarkerMove ProgressMarkerMove(float ratio, float barWidth, float markerWidth) {
  MarkerMove move;
  // With a bar 200 wide and a marker 40 wide, a ratio of 0.1 gives 20, just enough to move, and x
  // becomes 20 - 20 - 14 = -14.
  if (ratio * barWidth < markerWidth * 0.5f) return move;
  move.moves = true;
  move.x = ratio * barWidth - markerWidth * 0.5f - 14.0f;
  move.y = -6.0f;
  return move;
}

int ActionButtonRow(const RunState& run) {
  if (run.inPub) {
    if (!run.reelsSpinning && !run.reelsStopping) return 172;
    if (run.reelsSpinning && !run.reelsStopping) return 344;
  }
  // Also reached in the pub while the reels are stopping, when neither row above applies.
  return run.diceBusy ? 86 : 0;
}

bool DripsWater(const RunState& run, bool soundOn) {
  return soundOn && !run.resultShown && !run.chestWaiting && !run.battleResultShown && !run.inPub &&
         !run.coinShower && !run.inBattle;
}

CoinFlight DrawCoinFlight(Rng& rng) {
  CoinFlight flight;
  flight.control1Y = static_cast<float>(rng.Next() & 150);
  flight.endX = static_cast<float>(-2 * (rng.Next() % 50) - 201);
  flight.endY = static_cast<float>(-2 * (rng.Next() % 15) - 100);
  return flight;
}

}  // namespace dd
