#include "app/executable_folder.h"

#include <unistd.h>

#include <vector>

namespace dd {

std::string ExecutableFolder() {
  // The kernel's own link, not argv[0] or the working folder: a program started through a
  // symbolic link or from anywhere still finds what was installed beside it.
  std::vector<char> path(4096);
  for (;;) {
    const ssize_t got = readlink("/proc/self/exe", path.data(), path.size());
    if (got < 0) return "";
    if (static_cast<std::size_t>(got) < path.size()) {
      const std::string file(path.data(), static_cast<std::size_t>(got));
      const std::size_t slash = file.rfind('/');
      return slash == std::string::npos ? "" : file.substr(0, slash + 1);
    }
    path.resize(path.size() * 2);
  }
}

}  // namespace dd
