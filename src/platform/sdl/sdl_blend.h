#pragma once

#include <SDL.h>

#include "platform/engine/renderer.h"

namespace dd {

// The SDL mode for a blend function: a standard mode where one matches exactly, a composed
// custom mode otherwise. Destination alpha is kept as it is by custom modes, so an opaque
// screenshot stays opaque.
SDL_BlendMode ComposeBlendMode(BlendFunc blend);

// The standard mode closest to a blend function, for renderers that refuse custom modes (the
// software renderer): adding modes become additive, multiplying ones modulate, the rest blend.
SDL_BlendMode NearestStandardBlendMode(BlendFunc blend);

}  // namespace dd
