/*
 * Computes the list's height after an arrow step or a drag, and the rows whose start buttons
 * belong to a height. Greater heights bring later rows into view.
 */
#include "hub/list_scroll.h"

namespace dd {

float ListYAfterUpArrow(float y) {
  const int next = static_cast<int>(y - 10.0f);
  return next < 665 ? 665.0f : static_cast<float>(next);
}

float ListYAfterDownArrow(float y) {
  const int next = static_cast<int>(y + 10.0f);
  // A step reaching 1152 goes straight to the end: 1145 + 10 = 1155 gives 1162.
  return next >= 1152 ? 1162.0f : static_cast<float>(next);
}

float ListYForDrag(int listStartY, int touchStartY, float touchY) {
  const float y = static_cast<float>(listStartY) + (touchY - static_cast<float>(touchStartY));
  if (y <= 668.0f) return 668.0f;
  if (y > 1154.0f) return 1165.0f;
  return y;
}

RowBand StartButtonBand(float y) {
  struct Band {
    float upTo;
    RowBand rows;
  };
  static constexpr Band kBands[] = {
      {668.0f, {0, 4}},  {758.2f, {1, 4}},  {848.4f, {2, 5}},  {938.6f, {3, 6}},
      {1028.8f, {4, 7}}, {1119.0f, {5, 8}}, {1209.2f, {5, 9}},
  };
  // The first bound not below y wins, so the bands must stay in ascending order: 700 is past 668
  // but within 758.2, giving rows 1 to 4.
  for (const Band& band : kBands) {
    if (y <= band.upTo) return band.rows;
  }
  return {};
}

}  // namespace dd
