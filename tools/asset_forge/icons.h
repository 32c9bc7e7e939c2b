#pragma once

// A small library of flat, outlined objects drawn in one style: the game's buttons, shop
// goods, treasures, equipment and status marks are all built from it.

#include <cairo.h>

#include <string>

#include "canvas.h"

namespace dd::forge {

// Draws the named object centred at (cx, cy), fitting a square of the given size. `tint`
// recolours objects that come in materials or flavours (potions, armour). Returns false for
// a name it does not know (nothing is drawn).
bool DrawIcon(cairo_t* cr, const std::string& name, double cx, double cy, double size,
              const Rgb* tint = nullptr);

// Fills the current path with the colour and strokes it with the game's dark outline.
void FillOutlined(cairo_t* cr, Rgb fill, double outline);

}  // namespace dd::forge
