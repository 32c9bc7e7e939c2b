#pragma once

#include <set>
#include <string>
#include <vector>

namespace dd {

// Finds the game's files by name in an ordered list of folders (--assets, then the build's or
// the installation's asset folder). A name found nowhere is reported once, however often the
// game asks for it.
class AssetLocator {
 public:
  explicit AssetLocator(std::vector<std::string> folders) : folders_(std::move(folders)) {}
  const std::vector<std::string>& Folders() const { return folders_; }

  // The path of the first folder holding the file, or "" (and one warning).
  std::string Find(const std::string& name);
  // Every existing path for the name, exact name first, then the same stem with each of the
  // endings, folder by folder; empty (and one warning) when there is none.
  std::vector<std::string> FindAll(const std::string& name,
                                   const std::vector<std::string>& endings);
  // The path of the first folder holding the file, or "", without a warning.
  std::string FindQuietly(const std::string& name) const;

  void WarnMissing(const std::string& name);

  // The game's one face: the asset folders' copy, else the one Debian's fonts-dejavu-core
  // installs; "" (and one warning) when there is neither.
  std::string FindFont();

 private:
  std::vector<std::string> folders_;
  std::set<std::string> reported_;
};

}  // namespace dd
