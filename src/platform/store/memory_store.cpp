/*
 * Typed reads over one map: look the key up, then convert if the other kind is stored.
 */
#include "platform/store/memory_store.h"

#include <climits>
#include <cstdlib>

namespace dd {

int MemoryStore::GetInt(const std::string& key) {
  const auto found = values_.find(key);
  if (found == values_.end()) return 0;
  if (const int* number = std::get_if<int>(&found->second)) return *number;
  const std::string& text = std::get<std::string>(found->second);
  char* end = nullptr;
  const long long value = std::strtoll(text.c_str(), &end, 10);
  // Text "7x" leaves end on the x, so it gives 0, as empty text does.
  if (end == text.c_str() || *end != '\0') return 0;
  // strtoll saturates instead of wrapping, so huge text still clamps: "3000000000" gives INT_MAX.
  return value > INT_MAX ? INT_MAX : value < INT_MIN ? INT_MIN : static_cast<int>(value);
}

std::string MemoryStore::GetString(const std::string& key) {
  const auto found = values_.find(key);
  if (found == values_.end()) return "";
  if (const int* number = std::get_if<int>(&found->second)) return std::to_string(*number);
  return std::get<std::string>(found->second);
}

}  // namespace dd
