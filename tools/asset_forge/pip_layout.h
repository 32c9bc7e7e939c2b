#pragma once

namespace dd::forge {

// Whether a die face showing `pips` (1..6) has a pip in `cell` of its 3 × 3 grid, read row by
// row from the top left: the dice on the map and the desktop icon show the same faces.
inline bool PipAt(int pips, int cell) {
  static const bool kLayouts[7][9] = {
      {},
      {0, 0, 0, 0, 1, 0, 0, 0, 0},
      {1, 0, 0, 0, 0, 0, 0, 0, 1},
      {1, 0, 0, 0, 1, 0, 0, 0, 1},
      {1, 0, 1, 0, 0, 0, 1, 0, 1},
      {1, 0, 1, 0, 1, 0, 1, 0, 1},
      {1, 0, 1, 1, 0, 1, 1, 0, 1},
  };
  return pips >= 0 && pips <= 6 && cell >= 0 && cell < 9 && kLayouts[pips][cell];
}

}  // namespace dd::forge
