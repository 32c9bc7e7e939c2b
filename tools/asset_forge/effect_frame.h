#pragma once

// One moment of an effect sequence: the cell's size and where the cell stands in its strip
// (t runs from 0 for the first cell to 1 for the last).

#include <cairo.h>

namespace dd::forge {

struct EffectFrame {
  double w, h, t;
  int index, count;
};

// The mage's balls fly to the right, head first; each fills its cell with a bright core, a
// trail behind it and an outline of its own element. The burst is where they land.
void Fireball(cairo_t* cr, const EffectFrame& f);
void Thunderball(cairo_t* cr, const EffectFrame& f);
void Iceball(cairo_t* cr, const EffectFrame& f);
void Explosion(cairo_t* cr, const EffectFrame& f);

}  // namespace dd::forge
