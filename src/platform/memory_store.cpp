/*
 * Holds the values in a map and imitates a failing disk by charging writes and commits to one
 * budget. A transaction copies the map at its start, changes the live one, and puts the copy back
 * on rollback. Inside it, success is noted only at the commit.
 */
#include "platform/memory_store.h"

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
  // The number must reach the end of the text: "12" gives 12, "12x" gives 0.
  if (end == text.c_str() || *end != '\0') return 0;
  return value > INT_MAX ? INT_MAX : value < INT_MIN ? INT_MIN : static_cast<int>(value);
}

std::string MemoryStore::GetString(const std::string& key) {
  const auto found = values_.find(key);
  if (found == values_.end()) return "";
  if (const int* number = std::get_if<int>(&found->second)) return std::to_string(*number);
  return std::get<std::string>(found->second);
}

bool MemoryStore::Spend() {
  if (failure_ == SaveFailure::kNone) return true;
  if (writesLeft_ > 0) {
    --writesLeft_;
    return true;
  }
  NoteFailure(failure_, "the memory store was told to fail");
  return false;
}

void MemoryStore::Write(const std::string& key, Value value) {
  if (TransactionFailed() || !Spend()) return;
  values_[key] = std::move(value);
  if (!InTransaction()) NoteSaved();
}

bool MemoryStore::BeginTransaction() {
  before_ = values_;
  return true;
}

bool MemoryStore::CommitTransaction() {
  // The commit is a write of its own, as the file's is.
  if (!Spend()) {
    // StoreTransaction does not roll back after a failed commit, so it has to happen here.
    RollbackTransaction();
    return false;
  }
  NoteSaved();
  return true;
}

}  // namespace dd
