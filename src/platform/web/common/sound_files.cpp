/*
 * Lists the file names to try for a sound, the asked name first and without repeats.
 */
#include "platform/web/common/sound_files.h"

namespace dd::web {

std::vector<std::string> SoundFileCandidates(const std::string& name) {
  if (name.empty()) return {};
  std::vector<std::string> names = {name};
  const std::size_t dot = name.rfind('.');
  const std::size_t slash = name.rfind('/');
  // A dot in a folder name is no ending: "a.b/hit" is its own stem.
  const bool hasEnding = dot != std::string::npos && (slash == std::string::npos || dot > slash);
  const std::string stem = hasEnding ? name.substr(0, dot) : name;
  for (const char* ending : {".mp3", ".wav", ".ogg"}) {
    if (stem + ending != name) names.push_back(stem + ending);
  }
  return names;
}

}  // namespace dd::web
