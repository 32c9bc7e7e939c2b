#pragma once

#include "platform/engine/label.h"

namespace dd {

// Our font runs wider than the one the layouts were made for, so a text can need more room than
// its place gives it. These keep it inside instead of letting it spill or be cut.

// Lowers a boxed label's font size a point at a time until all its wrapped lines fit the box's
// height, never below `smallest`.
void ShrinkToBox(Label& label, float smallest = 8.0f);
// The same, for a box whose lower part is taken by something else: the lines must fit within
// `height` from the box's top.
void ShrinkToHeight(Label& label, float height, float smallest = 8.0f);

// Scales a label down, about its anchor, so that its text is at most `width` wide.
void ScaleToWidth(Label& label, float width);

}  // namespace dd
