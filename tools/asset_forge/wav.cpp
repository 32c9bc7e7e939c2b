/*
 * Writes float samples as a mono 16-bit PCM WAV file, computing the sizes up front so the header
 * needs no patching. Put16 and Put32 emit the low byte first, whatever the host's byte order.
 */
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>

#include "audio_out.h"

namespace dd::forge {

namespace {

void Put32(std::ofstream& out, std::uint32_t v) {
  char b[4] = {char(v & 0xff), char((v >> 8) & 0xff), char((v >> 16) & 0xff),
               char((v >> 24) & 0xff)};
  out.write(b, 4);
}

void Put16(std::ofstream& out, std::uint16_t v) {
  char b[2] = {char(v & 0xff), char((v >> 8) & 0xff)};
  out.write(b, 2);
}

}  // namespace

bool WriteWav(const std::string& path, const std::vector<float>& samples, std::string* error) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) {
    *error = "cannot write " + path;
    return false;
  }
  const std::uint32_t dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
  out.write("RIFF", 4);
  // The RIFF size leaves out its own first 8 bytes: 100 samples give 200 data bytes and 236 here.
  Put32(out, 36 + dataBytes);
  out.write("WAVEfmt ", 8);
  Put32(out, 16);
  Put16(out, 1);  // PCM
  Put16(out, 1);  // mono
  Put32(out, kSampleRate);
  Put32(out, kSampleRate * 2);
  Put16(out, 2);
  Put16(out, 16);
  out.write("data", 4);
  Put32(out, dataBytes);
  for (float s : samples) {
    // Clamping keeps loud samples from wrapping in the 16-bit cast: 1.5 is stored as 32767.
    float c = std::clamp(s, -1.0f, 1.0f);
    Put16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(c * 32767.0f))));
  }
  if (!out) {
    *error = "write failed for " + path;
    return false;
  }
  return true;
}

}  // namespace dd::forge
