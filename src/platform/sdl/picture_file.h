#pragma once

#include <SDL.h>

#include <string>

namespace dd {

// The width and height a PNG file declares in its header, read without decoding a pixel;
// false for a file that is not a readable PNG.
bool ReadPngSize(const std::string& path, int* width, int* height);

// The picture's pixels as RGBA32; null, with a warning line, when the file cannot be decoded.
SDL_Surface* DecodePicture(const std::string& path);

}  // namespace dd
