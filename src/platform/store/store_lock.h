#pragma once

#include <string>

namespace dd {

enum class LockResult { kHeld, kInUse, kFailed };

// An exclusive lock on "<dbPath>.lock", held until the object goes; `dbPath` is the store's real
// path, so two names of one file share one lock. It is taken before the store's
// file is looked at, so the checks, a move aside, a restore and the reopen all happen while a
// second copy of the game is kept out, and it lasts as long as the game plays on that file.
class StoreLock {
 public:
  StoreLock() = default;
  ~StoreLock();
  StoreLock(const StoreLock&) = delete;
  StoreLock& operator=(const StoreLock&) = delete;

  // kFailed leaves why in `error`.
  LockResult Take(const std::string& dbPath, std::string* error);

 private:
  int fd_ = -1;
};

}  // namespace dd
