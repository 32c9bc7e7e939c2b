#pragma once

#include <string>
#include <vector>

namespace dd::web {

// The packed files that may hold a sound the game names: the name itself, then the same stem
// with each ending the site ships (music is packed as MP3 whatever the game calls it).
std::vector<std::string> SoundFileCandidates(const std::string& name);

}  // namespace dd::web
