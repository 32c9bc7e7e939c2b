#pragma once

#include <string>
#include <vector>

struct sqlite3;

namespace dd {

enum class StoreHealth {
  kGood,      // open, locked for this process, in WAL mode, with the settings table
  kInUse,     // another connection holds the file
  kDamaged,   // not a database, fails its check, or a database of something else
  kUnusable,  // cannot be created, opened or written
};

struct CheckedConnection {
  StoreHealth health = StoreHealth::kUnusable;
  sqlite3* db = nullptr;       // set only when kGood; the caller closes it
  std::string reason;          // why, when not kGood
  bool holdsGameKeys = false;  // when kGood: it holds every one of the game keys it was checked for
};

// Opens `path` and checks it before changing a byte of it, so that a damaged file can still be
// moved aside exactly as it was found. `gameKeys` are the keys every played save holds; with
// `emptyIsDamage`, a store holding none of them is damaged, as a file cut short and then read as a
// new database would be.
CheckedConnection OpenCheckedConnection(const std::string& path,
                                        const std::vector<std::string>& gameKeys,
                                        bool emptyIsDamage);

// Whether the database at `path` holds every one of `keys`. Reads without taking a lock or making
// a -wal or -shm beside it; false for anything that is not a readable store.
bool DatabaseHoldsKeys(const std::string& path, const std::vector<std::string>& keys);

// Closes a connection without folding its -wal into the database first.
void CloseWithoutCheckpoint(sqlite3* db);

}  // namespace dd
