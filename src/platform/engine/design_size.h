#pragma once

#include "platform/engine/geometry.h"

namespace dd {

// The game is laid out on a 320 × 480 area of design points, origin at the bottom left, whatever
// the window or the page gives it; every backend maps its pixels onto this.
constexpr float kDesignWidth = 320.0f;
constexpr float kDesignHeight = 480.0f;
constexpr Size kDesignSize{kDesignWidth, kDesignHeight};

}  // namespace dd
