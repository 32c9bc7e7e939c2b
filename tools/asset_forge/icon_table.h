#pragma once

// Icons are drawn in a square from -50 to 50 around the origin, with a dark outline of
// kLine units; DrawIcon scales them to the size asked for.

#include <cairo.h>

#include <map>
#include <string>

#include "canvas.h"

namespace dd::forge {

using IconFn = void (*)(cairo_t* cr, const Rgb* tint);
using IconTable = std::map<std::string, IconFn>;

inline constexpr double kLine = 4.0;

// A white highlight, for glass and polished metal.
inline void Shine(cairo_t* cr, double x, double y, double rx, double ry) {
  Ellipse(cr, x, y, rx, ry);
  SetColor(cr, {1, 1, 1}, 0.45);
  cairo_fill(cr);
}

void AddObjectIcons(IconTable& table);
void AddGearIcons(IconTable& table);
void AddMarkIcons(IconTable& table);
void AddFaceIcons(IconTable& table);

inline Rgb TintOr(const Rgb* tint, Rgb fallback) {
  return tint ? *tint : fallback;
}

}  // namespace dd::forge
