#pragma once

#include <cairo.h>

#include <string>
#include <vector>

#include "manifest.h"

namespace dd::forge {

// One page with every picture (scaled to a tile, on a checkerboard so transparency shows),
// its name and its size, for reviewing the whole set at a glance.
bool WriteContactSheet(const Manifest& manifest, const std::vector<cairo_surface_t*>& pictures,
                       const std::string& path, std::string* error);

}  // namespace dd::forge
