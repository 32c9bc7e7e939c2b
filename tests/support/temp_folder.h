#pragma once

// A fresh folder under /tmp for one test, removed with all it holds at the end. A folder that
// cannot be made stops the test program, so that nothing ever writes into /tmp itself.

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace dd::testing {

class TempFolder {
 public:
  explicit TempFolder(const std::string& name = "dice-delve-test",
                      const std::string& parent = "/tmp") {
    std::string pattern = parent + "/" + name + "-XXXXXX";
    if (!mkdtemp(pattern.data())) std::abort();
    path_ = pattern;
  }
  ~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::string& Path() const { return path_; }
  std::string File(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

}  // namespace dd::testing
