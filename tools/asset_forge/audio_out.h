#pragma once

#include <string>
#include <vector>

namespace dd::forge {

inline constexpr int kSampleRate = 22050;

// Mono samples in -1..1, clipped on writing; 16-bit PCM.
bool WriteWav(const std::string& path, const std::vector<float>& samples, std::string* error);

// The effect of a recipe name; empty when the recipe is unknown. A looping effect runs on from
// its end into its start; any other starts and ends in silence.
std::vector<float> SynthesizeEffect(const std::string& recipe, bool loop);
// A loop of the mood; empty when the mood is unknown.
std::vector<float> ComposeMusic(const std::string& mood);

}  // namespace dd::forge
