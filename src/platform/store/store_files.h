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
// companion suffix, so SQLite still pairs them, and syncs the folder so the move survives a power
// cut. Picks a free name if that one is taken. If one rename fails the earlier ones are undone.
// On success `movedTo` holds the new database name.
bool MoveDatabaseAside(const std::string& dbPath, const std::string& tag, std::string* movedTo,
                       std::string* error);

// Undoes MoveDatabaseAside: the set at `movedTo` goes back to `dbPath`. False if any part stayed.
bool PutDatabaseBack(const std::string& movedTo, const std::string& dbPath);

// Copies `from` to a new file `to` and syncs it. Whatever was at `to` is removed first, so a link
// found there is never written through. On failure `to` is gone again.
bool CopyFileDurably(const std::string& from, const std::string& to, std::string* error);

// rename(2), then a sync of the folder so the new name survives a power cut.
bool RenameDurably(const std::string& from, const std::string& to, std::string* error);

bool SyncFile(const std::string& path, std::string* error);
bool SyncFolderOf(const std::string& path, std::string* error);

}  // namespace dd
