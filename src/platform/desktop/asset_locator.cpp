/*
 * Turns asset names into paths by testing the folders in order with stat on each call, so files
 * are looked up afresh and only the names already warned about are remembered. Find and FindFont
 * stop at the first hit, while FindAll gathers each one. All three fall back on WarnMissing when
 * nothing turns up.
 */
#include "platform/desktop/asset_locator.h"

#include <sys/stat.h>

#include "platform/log.h"

namespace dd {
namespace {

bool IsFile(const std::string& path) {
  struct stat info;
  return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

std::string Join(const std::string& folder, const std::string& name) {
  if (folder.empty()) return name;
  return folder.back() == '/' ? folder + name : folder + "/" + name;
}

constexpr const char* kFontFile = "DejaVuSans.ttf";
// Where Debian's fonts-dejavu-core puts the face, for a build whose asset folder lacks the copy.
constexpr const char* kSystemFontFolder = "/usr/share/fonts/truetype/dejavu/";

// A dot before the last slash belongs to a folder, so "v1.2/hit" stays whole while "snd/hit.wav"
// gives "snd/hit".
std::string Stem(const std::string& name) {
  const std::size_t dot = name.rfind('.');
  const std::size_t slash = name.rfind('/');
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return name;
  return name.substr(0, dot);
}

}  // namespace

std::string AssetLocator::FindQuietly(const std::string& name) const {
  for (const std::string& folder : folders_) {
    const std::string path = Join(folder, name);
    if (IsFile(path)) return path;
  }
  return "";
}

std::string AssetLocator::Find(const std::string& name) {
  std::string path = name.empty() ? "" : FindQuietly(name);
  if (path.empty()) WarnMissing(name);
  return path;
}

std::vector<std::string> AssetLocator::FindAll(const std::string& name,
                                               const std::vector<std::string>& endings) {
  std::vector<std::string> names = {name};
  const std::string stem = Stem(name);
  for (const std::string& ending : endings) {
    // Skipping the name itself avoids listing its paths twice: "hit.wav" with ".wav" and ".ogg"
    // tries hit.wav, then hit.ogg.
    if (stem + ending != name) names.push_back(stem + ending);
  }
  std::vector<std::string> found;
  // With an empty name the candidates would be bare endings such as ".ogg".
  if (!name.empty()) {
    for (const std::string& candidate : names) {
      for (const std::string& folder : folders_) {
        const std::string path = Join(folder, candidate);
        if (IsFile(path)) found.push_back(path);
      }
    }
  }
  if (found.empty()) WarnMissing(name);
  return found;
}

void AssetLocator::WarnMissing(const std::string& name) {
  if (reported_.insert(name).second) LogWarning("missing asset '" + name + "'");
}

std::string AssetLocator::FindFont() {
  // The quiet search holds the warning back until the system folder has been tried too.
  const std::string path = FindQuietly(kFontFile);
  if (!path.empty()) return path;
  const std::string system = std::string(kSystemFontFolder) + kFontFile;
  if (IsFile(system)) return system;
  WarnMissing(kFontFile);
  return "";
}

}  // namespace dd
