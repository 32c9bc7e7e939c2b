/*
 * Reads name and value pairs into PageArguments. A bad argument adds a line to `problems` and
 * parsing goes on, so one pass reports several; a repeated name keeps its last valid value.
 */
#include "platform/web/common/page_arguments.h"

#include <cerrno>
#include <cstdlib>

namespace dd::web {

PageArguments ParsePageArguments(const std::vector<std::string>& args) {
  PageArguments parsed;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& name = args[i];
    const bool known = name == "--epoch" || name == "--save";
    if (!known) {
      // Only the name is skipped, so a value after it is then read as a name too.
      parsed.problems.push_back("unknown argument '" + name + "'");
      continue;
    }
    if (i + 1 >= args.size()) {
      parsed.problems.push_back(name + " needs a value");
      continue;
    }
    const std::string& value = args[++i];
    if (name == "--save") {
      if (value.empty()) {
        parsed.problems.push_back("--save needs a name");
      } else {
        parsed.save = value;
      }
      continue;
    }
    // strtoll reports overflow through errno, which must be cleared first.
    errno = 0;
    char* end = nullptr;
    const long long epoch = std::strtoll(value.c_str(), &end, 10);
    if (value.empty() || errno != 0 || *end != '\0' || epoch < 0) {
      parsed.problems.push_back("--epoch needs a whole number of seconds, not '" + value + "'");
    } else {
      parsed.epoch = epoch;
    }
  }
  return parsed;
}

}  // namespace dd::web
