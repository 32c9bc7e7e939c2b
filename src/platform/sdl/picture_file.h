#pragma once

#include <SDL.h>

#include <string>

namespace dd {

// The picture's pixels as RGBA32; null, with a warning line, when the file cannot be decoded.
SDL_Surface* DecodePicture(const std::string& path);

}  // namespace dd
