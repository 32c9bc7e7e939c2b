#pragma once

#include "platform/engine/geometry.h"

namespace dd::web {

// A position in the canvas's CSS pixels (origin top left) in design points (origin bottom
// left), held to the design area so a drag that leaves the canvas still ends on the screen.
Vec2 CssToDesign(double x, double y, double cssWidth, double cssHeight);

}  // namespace dd::web
