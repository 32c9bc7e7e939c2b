#pragma once

#include <string>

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
  sqlite3* db = nullptr;  // set only when kGood; the caller closes it
  std::string reason;     // why, when not kGood
};

// Opens `path` and checks it before changing a byte of it, so that a damaged file can still be
// moved aside exactly as it was found.
CheckedConnection OpenCheckedConnection(const std::string& path);

// Closes a connection without folding its -wal into the database first.
void CloseWithoutCheckpoint(sqlite3* db);

}  // namespace dd
