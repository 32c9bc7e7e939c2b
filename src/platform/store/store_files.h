#pragma once

#include <string>
#include <vector>

namespace dd {

// The files SQLite keeps beside a database. They belong together: one without the others is a
// different (or broken) database, so they are only ever moved as a set.
const std::vector<std::string>& DatabaseCompanionSuffixes();

bool FileExists(const std::string& path);

// Why an existing database file is too short to be a store ("" when it is not): every store we
// write is at least one page long, so a shorter one is what a crashed copy, a full disk elsewhere
// or a cut download leaves, which SQLite would read as a new, empty database. A file of no bytes
// is still a store when its -wal holds what was saved.
std::string ShortFileReason(const std::string& dbPath);

// Creates every missing folder above `path`.
bool MakeParentFolders(const std::string& path, std::string* error);

// Local time as "20261222-193012", for names of files moved aside.
std::string DateStamp();

// Renames `dbPath` and each companion that exists to `<dbPath>.<tag>-<stamp>` plus the same
// companion suffix, so SQLite still pairs them. Picks a free name if that one is taken. If one
// rename fails the earlier ones are undone. On success `movedTo` holds the new database name.
bool MoveDatabaseAside(const std::string& dbPath, const std::string& tag, std::string* movedTo,
                       std::string* error);

// Copies `from` over `to` through a temporary file, so `to` is never half-written.
bool CopyFileReplacing(const std::string& from, const std::string& to, std::string* error);

}  // namespace dd
