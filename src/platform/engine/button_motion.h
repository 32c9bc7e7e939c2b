#pragma once

#include <functional>

#include "platform/engine/node.h"

namespace dd {

// How a button drawn as a plain picture answers a touch: it shrinks on the press and scales
// back on the release, and what the button does comes once it is back.
constexpr float kButtonMotionSeconds = 0.1f;
constexpr float kPressedButtonScale = 0.9f;

// Nothing for a missing picture.
void ShrinkPressedButton(Node* picture);

// Scales the picture back, then runs the deed; without a picture the deed runs at once, and
// without a deed the picture only scales back.
void ReleaseButtonThen(Node* picture, std::function<void()> deed);

}  // namespace dd
