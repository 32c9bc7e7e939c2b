#include "platform/engine/label_fit.h"

#include <cmath>

namespace dd {

void ShrinkToBox(Label& label, float smallest) {
  const float boxHeight = label.Style().box.height;
  if (boxHeight <= 0.0f) return;
  while (label.Style().size - 1.0f >= smallest && label.TextSize().height > boxHeight) {
    label.SetFontSize(std::floor(label.Style().size - 1.0f));
  }
}

void ScaleToWidth(Label& label, float width) {
  const float used = label.TextSize().width;
  if (used > width && used > 0.0f) label.SetScale(width / used);
}

}  // namespace dd
