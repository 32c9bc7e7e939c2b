#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace dd::web {

// What the page passes the game: `--epoch N` (the wall clock starts at N seconds) and
// `--save NAME` (which save to play; "default" when not given).
struct PageArguments {
  std::optional<std::int64_t> epoch;
  std::string save = "default";
  // One line per argument that was refused; the game starts with the defaults for those.
  std::vector<std::string> problems;
};

PageArguments ParsePageArguments(const std::vector<std::string>& args);

}  // namespace dd::web
