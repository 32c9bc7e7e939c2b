/*
 * Keeps the calls as one list of strings, which Take hands over and empties in one step, so no
 * call is taken twice.
 */
#include "platform/automation/call_log.h"

#include <algorithm>
#include <utility>

namespace dd {

void CallLog::Add(const std::string& kind, const std::string& arg) {
  if (!keeping_) return;
  calls_.push_back(arg.empty() ? kind : kind + " " + arg);
}

std::vector<std::string> CallLog::Take() {
  return std::exchange(calls_, {});
}

int CallLog::Count(const std::string& call) const {
  return static_cast<int>(std::count(calls_.begin(), calls_.end(), call));
}

}  // namespace dd
