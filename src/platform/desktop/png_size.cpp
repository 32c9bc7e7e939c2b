#include "platform/desktop/png_size.h"

#include <cstdio>
#include <cstring>

namespace dd {
namespace {

// The signature, then the IHDR chunk's length and type, then its width and height.
constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr std::size_t kHeaderBytes = 24;
// Far beyond any picture of ours, and small enough that width × height × 4 fits an int.
constexpr unsigned kLargestSide = 16384;

unsigned BigEndian(const unsigned char* at) {
  return (static_cast<unsigned>(at[0]) << 24) | (static_cast<unsigned>(at[1]) << 16) |
         (static_cast<unsigned>(at[2]) << 8) | static_cast<unsigned>(at[3]);
}

}  // namespace

bool ReadPngSize(const std::string& path, int* width, int* height) {
  unsigned char header[kHeaderBytes];
  FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) return false;
  const std::size_t got = std::fread(header, 1, sizeof header, file);
  std::fclose(file);
  if (got != sizeof header || std::memcmp(header, kSignature, sizeof kSignature) != 0 ||
      std::memcmp(header + 12, "IHDR", 4) != 0) {
    return false;
  }
  const unsigned w = BigEndian(header + 16);
  const unsigned h = BigEndian(header + 20);
  if (w == 0 || h == 0 || w > kLargestSide || h > kLargestSide) return false;
  *width = static_cast<int>(w);
  *height = static_cast<int>(h);
  return true;
}

}  // namespace dd
