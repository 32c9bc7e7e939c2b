#pragma once

#include <string>

namespace dd {

// Writes an empty database at `path` that is in write-ahead-log mode from its first byte, so a
// new store's first writes go straight to its -wal instead of through a rollback journal first
// (which costs four syncs more). The file must not exist; a link in its place is not followed.
bool WriteEmptyWalDatabase(const std::string& path, std::string* error);

}  // namespace dd
