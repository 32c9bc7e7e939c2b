#pragma once

// The heroes and monsters as figures in their 256 x 256 box (feet near the bottom), for the
// pictures that show them outside their own sheets.

#include <cairo.h>

#include <string>

namespace dd::forge {

// hero: warrior, monk, ninja, mage or viking; mood: calm or fury1..fury3.
void DrawHeroFigure(cairo_t* cr, const std::string& hero, const std::string& mood);
// level 1..10, kind 1..4 (4 is the level's boss).
void DrawMonsterFigure(cairo_t* cr, int level, int kind);

}  // namespace dd::forge
