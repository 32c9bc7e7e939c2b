/*
 * Defines the shared game record and fills its skill tables on construction. The other fields keep
 * the zero or false defaults of the class until something loads or sets them.
 */
#include "state/info.h"

#include <algorithm>
#include <iterator>

namespace dd {

Info g_Info;

namespace {

// Both arrays must agree on N, so a list with too few or too many values does not compile.
template <typename T, std::size_t N>
void Fill(T (&to)[N], const T (&from)[N]) {
  std::copy(std::begin(from), std::end(from), to);
}

}  // namespace

Info::Info() {
  basicAttackBonus = 0;
  basicAttackFactor = 1.0f;
  rushBonusBase = 5;
  rushFactor = 0.2f;
  // Skill level 3 uses index 2: bonus 7 here and factor 0.6 below.
  Fill(ambushBonus, {5, 7, 7, 9, 9, 11, 11, 12, 12, 13});
  Fill(ambushFactor, {0.5f, 0.5f, 0.6f, 0.6f, 0.7f, 0.7f, 0.8f, 0.8f, 0.9f, 0.9f});
  Fill(focusBonus, {10, 13, 16, 19, 22, 25, 28, 31, 34, 37});
  std::fill(std::begin(focusFactor), std::end(focusFactor), 1.0f);
  Fill(rushBleedTurns, {1, 1, 1, 2, 2, 2, 3, 3, 3, 4});
  // There is no 0.11: the second level jumps straight to 0.12.
  Fill(furyFactor, {0.10f, 0.12f, 0.13f, 0.14f, 0.15f, 0.16f, 0.17f, 0.18f, 0.19f, 0.20f});
  Fill(fury2Factor, {0.25f, 0.26f, 0.27f, 0.28f, 0.29f, 0.30f, 0.31f, 0.32f, 0.33f, 0.34f});
  Fill(fury3Factor, {0.50f, 0.51f, 0.52f, 0.53f, 0.54f, 0.55f, 0.56f, 0.57f, 0.58f, 0.59f});
}

}  // namespace dd
