#pragma once

#include <algorithm>
#include <climits>

namespace dd {

// Gold, score and stat sums stop at the ends of int instead of wrapping: a purse at the top of
// its range stays full rather than turning into a debt.
inline int SaturatingAdd(int value, long long added) {
  const long long sum = static_cast<long long>(value) + added;
  return static_cast<int>(std::clamp<long long>(sum, INT_MIN, INT_MAX));
}

}  // namespace dd
