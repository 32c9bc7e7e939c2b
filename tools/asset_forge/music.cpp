#include <cmath>

#include "audio_out.h"

namespace dd::forge {

std::vector<float> ComposeMusic(const std::string& mood) {
  unsigned h = 0;
  for (char c : mood) h = h * 31 + static_cast<unsigned char>(c);
  double f = 110 + h % 110;
  std::vector<float> s(kSampleRate * 10);
  for (size_t i = 0; i < s.size(); ++i) {
    double t = double(i) / kSampleRate;
    s[i] = float(0.2 * std::sin(2 * M_PI * f * t) * (0.6 + 0.4 * std::sin(M_PI * t)));
  }
  return s;
}

}  // namespace dd::forge
