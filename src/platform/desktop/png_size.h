#pragma once

#include <string>

namespace dd {

// The width and height a PNG file declares in its header, read without decoding a pixel;
// false for a file that is not a readable PNG.
bool ReadPngSize(const std::string& path, int* width, int* height);

}  // namespace dd
