#pragma once

#include <cairo.h>

#include <string>

#include "manifest.h"

namespace dd::forge {

// Draws every cell of the picture onto a transparent surface of the picture's size. The caller
// owns the surface. Cells whose kind has no painter get a labelled stand-in, and *unknownKind
// (when given) names the first such kind.
cairo_surface_t* RenderPicture(const Picture& picture, std::string* unknownKind = nullptr);

}  // namespace dd::forge
