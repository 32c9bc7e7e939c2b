#include <cmath>

#include "audio_out.h"

namespace dd::forge {

std::vector<float> SynthesizeEffect(const std::string& recipe) {
  // Stand-in until each recipe has its own voice: a short beep pitched by the name.
  unsigned h = 0;
  for (char c : recipe) h = h * 31 + static_cast<unsigned char>(c);
  double f = 300 + h % 900;
  std::vector<float> s(kSampleRate / 4);
  for (size_t i = 0; i < s.size(); ++i) {
    double t = double(i) / kSampleRate;
    s[i] = float(0.4 * std::sin(2 * M_PI * f * t) * std::exp(-t * 12));
  }
  return s;
}

}  // namespace dd::forge
