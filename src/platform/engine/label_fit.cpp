/*
 * Makes a label fit its place by trying smaller font sizes or by scaling it.
 */
#include "platform/engine/label_fit.h"

#include <cmath>

namespace dd {

void ShrinkToBox(Label& label, float smallest) {
  ShrinkToHeight(label, label.Style().box.height, smallest);
}

void ShrinkToHeight(Label& label, float height, float smallest) {
  if (height <= 0.0f) return;
  while (label.Style().size - 1.0f >= smallest && label.TextSize().height > height) {
    label.SetFontSize(std::floor(label.Style().size - 1.0f));
  }
}

void ScaleToWidth(Label& label, float width) {
  const float used = label.TextSize().width;
  // Text 125 wide in a width of 100 gets scale 0.8; narrower text keeps its scale.
  if (used > width && used > 0.0f) label.SetScale(width / used);
}

}  // namespace dd
