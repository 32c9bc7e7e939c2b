#pragma once

// Pieces the full-screen pictures are built from: stone walls, floors, torches, arches.

#include <cairo.h>

#include "canvas.h"

namespace dd::forge {

// Staggered bricks filling the rectangle, each shade varied a little by the seed.
void Bricks(cairo_t* cr, double x, double y, double w, double h, Rgb stone, unsigned seed,
            double brickW = 48, double brickH = 24);
// Flagstones seen from above.
void Flagstones(cairo_t* cr, double x, double y, double w, double h, Rgb stone, unsigned seed);
// A wall torch whose flame's centre is at (x, y); light spills around it.
void Torch(cairo_t* cr, double x, double y, double scale);
// A round-topped opening filled with the colour (dark for a doorway).
void ArchPath(cairo_t* cr, double x, double y, double w, double h);
// Darkens towards the edges, leaving the middle clear.
void Vignette(cairo_t* cr, double w, double h, double strength);
// Makes a round-cornered hole in what was drawn so far (something underneath shows through).
void CutHole(cairo_t* cr, double x, double y, double w, double h, double radius);
// A gold-rimmed frame line around a rectangle.
void GoldFrame(cairo_t* cr, double x, double y, double w, double h, double radius,
               double width = 4);

}  // namespace dd::forge
