#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "../../tools/asset_forge/manifest.h"
#include "forge/game_manifest.h"
#include "forge/source_scan.h"

namespace dd::forge {
namespace {

// The samples of a 16-bit mono file written by the forge, in -1..1.
std::vector<double> Samples(const Sound& s) {
  const std::string bytes = ReadFile(std::string(DD_ASSET_DIR) + "/" + WrittenName(s));
  std::vector<double> out;
  for (size_t i = 44; i + 1 < bytes.size(); i += 2) {
    auto v = static_cast<std::int16_t>(std::uint8_t(bytes[i]) | (std::uint8_t(bytes[i + 1]) << 8));
    out.push_back(v / 32767.0);
  }
  return out;
}

TEST(GeneratedSounds, OneShotsStartAndEndInSilenceAndLoopsHaveNoSeam) {
  for (const Sound& s : GameManifest().sounds) {
    const std::vector<double> x = Samples(s);
    ASSERT_GT(x.size(), 100u) << s.name;
    if (!s.loop) {
      EXPECT_LT(std::fabs(x.front()), 0.01) << s.name << " starts with a click";
      EXPECT_LT(std::fabs(x.back()), 0.01) << s.name << " ends with a click";
      continue;
    }
    // Played looping, the jump from the last sample to the first must be no larger than the
    // jumps the sound makes anyway.
    double largest = 0;
    for (size_t i = 1; i < x.size(); ++i) largest = std::max(largest, std::fabs(x[i] - x[i - 1]));
    EXPECT_LE(std::fabs(x.back() - x.front()), largest) << s.name << " clicks where it loops";
  }
}

// Loudness over sixteen slices of the sound, its length and how bright it is.
std::vector<double> Fingerprint(const std::vector<double>& x, double rate) {
  std::vector<double> f;
  double top = 0;
  for (int k = 0; k < 16; ++k) {
    size_t from = x.size() * k / 16, to = x.size() * (k + 1) / 16;
    double sum = 0;
    for (size_t i = from; i < to; ++i) sum += x[i] * x[i];
    f.push_back(std::sqrt(sum / std::max<size_t>(1, to - from)));
    top = std::max(top, f.back());
  }
  for (double& v : f) v /= top > 0 ? top : 1;
  size_t crossings = 0;
  for (size_t i = 1; i < x.size(); ++i) crossings += (x[i - 1] < 0) != (x[i] < 0);
  f.push_back(std::log2(x.size() / rate));
  f.push_back(crossings / (x.size() / rate) / 2000);
  return f;
}

TEST(GeneratedSounds, NoTwoEffectsSoundAlike) {
  const Manifest m = GameManifest();
  std::vector<std::pair<std::string, std::vector<double>>> prints;
  for (const Sound& s : m.sounds)
    if (!s.music) prints.push_back({s.name, Fingerprint(Samples(s), 22050)});
  for (size_t i = 0; i < prints.size(); ++i)
    for (size_t j = i + 1; j < prints.size(); ++j) {
      double d = 0;
      for (size_t k = 0; k < prints[i].second.size(); ++k)
        d += std::pow(prints[i].second[k] - prints[j].second[k], 2);
      EXPECT_GT(std::sqrt(d), 0.15)
          << prints[i].first << " and " << prints[j].first << " are hard to tell apart";
    }
}

}  // namespace
}  // namespace dd::forge
