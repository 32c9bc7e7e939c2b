#include "platform/store/settings_store.h"

#include <sqlite3.h>

#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "platform/log.h"
#include "platform/store/store_connection.h"
#include "platform/store/store_files.h"

namespace dd {
namespace {

// Stored values come from our own writes, but the file is the player's: a hand-edited or foreign
// value must read as something sensible, never crash.
int ClampToInt(long long value) {
  if (value > INT_MAX) return INT_MAX;
  if (value < INT_MIN) return INT_MIN;
  return static_cast<int>(value);
}

int ColumnAsInt(sqlite3_stmt* stmt) {
  switch (sqlite3_column_type(stmt, 0)) {
    case SQLITE_INTEGER:
      return ClampToInt(sqlite3_column_int64(stmt, 0));
    case SQLITE_FLOAT: {
      const double value = sqlite3_column_double(stmt, 0);
      if (std::isnan(value)) return 0;
      // Casting an out-of-range double to int is undefined behaviour, so the limits are tested
      // first; 2.9 passes them and is cut to 2.
      if (value >= static_cast<double>(INT_MAX)) return INT_MAX;
      if (value <= static_cast<double>(INT_MIN)) return INT_MIN;
      return static_cast<int>(value);
    }
    case SQLITE_TEXT: {
      // Only a whole decimal number counts; "12 gold" or "" is no number.
      const char* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
      char* end = nullptr;
      const long long value = std::strtoll(text, &end, 10);
      return (end != text && *end == '\0') ? ClampToInt(value) : 0;
    }
    default:
      return 0;
  }
}

std::string ColumnAsString(sqlite3_stmt* stmt) {
  if (sqlite3_column_type(stmt, 0) == SQLITE_BLOB || sqlite3_column_type(stmt, 0) == SQLITE_NULL) {
    return "";
  }
  // Numbers are turned into text by this call, so it must come before sqlite3_column_bytes, which
  // then counts the converted bytes; an integer 42 gives "42".
  const unsigned char* text = sqlite3_column_text(stmt, 0);
  if (!text) return "";
  return std::string(reinterpret_cast<const char*>(text),
                     static_cast<std::size_t>(sqlite3_column_bytes(stmt, 0)));
}

std::string DataHome() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  // A relative XDG path is to be ignored.
  if (xdg && xdg[0] == '/') return xdg;
  const char* home = std::getenv("HOME");
  if (!home || !home[0]) {
    const passwd* user = getpwuid(getuid());
    home = user ? user->pw_dir : nullptr;
  }
  return std::string(home && home[0] ? home : ".") + "/.local/share";
}

// A copy of a store that has just passed its check, to fall back on if the file is damaged later.
// VACUUM INTO writes only what the store holds, so space a dropped value left is not copied.
void KeepLastGoodCopy(sqlite3* db, const std::string& path) {
  const std::string copy = path + ".last-good";
  const std::string temp = copy + ".writing";
  std::string error;
  // A link left at the temporary name would be written through; it goes first.
  bool ok = unlink(temp.c_str()) == 0 || errno == ENOENT;
  sqlite3_stmt* stmt = nullptr;
  if (!ok) {
    error = std::string("cannot replace ") + temp + ": " + std::strerror(errno);
  } else if (sqlite3_prepare_v2(db, "VACUUM main INTO ?1", -1, &stmt, nullptr) != SQLITE_OK ||
             sqlite3_bind_text(stmt, 1, temp.c_str(), -1, SQLITE_TRANSIENT) != SQLITE_OK ||
             sqlite3_step(stmt) != SQLITE_DONE) {
    ok = false;
    error = sqlite3_errmsg(db);
  }
  sqlite3_finalize(stmt);
  if (ok) ok = SyncFile(temp, &error) && RenameDurably(temp, copy, &error);
  if (!ok) {
    unlink(temp.c_str());
    LogWarning("could not keep a spare copy of the save file at " + copy + ": " + error);
  }
}

// What the current pass of Open's loop is reading. It moves from kFile to kLastGood or straight to
// kNewStore, and from kLastGood only to kNewStore, so the loop ends after three passes at most.
enum class Attempt { kFile, kLastGood, kNewStore };

std::string RealPath(const std::string& path) {
  std::error_code ec;
  const std::filesystem::path real = std::filesystem::weakly_canonical(path, ec);
  return ec || real.empty() ? path : real.string();
}

// Moves the damaged store at `path` aside and, with a `lastGood` copy, puts that copy in its
// place. The copy is made and synced beside the store first, so a restore that cannot be done
// leaves every file as it was (and says why in `error`).
bool SetDamagedFileAside(const std::string& path, const std::string& reason,
                         const std::string& lastGood, std::string* notice, std::string* error) {
  const std::string staged = path + ".copying";
  std::string why;
  if (!lastGood.empty() && !CopyFileDurably(lastGood, staged, &why)) {
    *error = "the save file " + path + " is damaged (" + reason +
             ") and its last good copy could not be put in its place (" + why +
             "); nothing was changed";
    return false;
  }
  std::string movedTo;
  if (!MoveDatabaseAside(path, "damaged", &movedTo, &why)) {
    if (!lastGood.empty()) unlink(staged.c_str());
    *error = "the save file " + path + " is damaged (" + reason +
             ") and could not be moved aside (" + why + "); nothing was changed";
    return false;
  }
  *notice = "the save file " + path + " is damaged (" + reason + "); it was moved to " + movedTo;
  if (lastGood.empty()) {
    *notice += ". The game starts a new save.";
    return true;
  }
  if (!RenameDurably(staged, path, &why)) {
    unlink(staged.c_str());
    const bool back = PutDatabaseBack(movedTo, path);
    *error = "the save file " + path + " is damaged (" + reason +
             ") and its last good copy could not be put in its place (" + why + "); " +
             (back ? "nothing was changed" : "the damaged file is at " + movedTo);
    return false;
  }
  *notice += ". The game goes on from the last good copy, " + lastGood + ".";
  return true;
}

}  // namespace

std::string SettingsStore::DefaultPath() {
  const std::string path = DataHome() + "/dice-delve/settings.db";
  std::string ignored;
  MakeParentFolders(path, &ignored);
  return path;
}

std::unique_ptr<SettingsStore> SettingsStore::Open(const std::string& givenPath, std::string* error,
                                                   const std::vector<std::string>& gameKeys) {
  std::string localError;
  if (!error) error = &localError;
  if (givenPath.empty()) {
    *error = "no path was given for the save file";
    return nullptr;
  }
  if (!MakeParentFolders(givenPath, error)) {
    *error = "cannot create the save file " + givenPath + ": " + *error;
    return nullptr;
  }
  // A save reached through a link is kept, locked, moved aside and restored where it really is,
  // so two names of one file are one store.
  std::error_code ec;
  const std::string path = RealPath(givenPath);
  if (std::filesystem::is_directory(path, ec)) {
    *error = "cannot open the save file " + path + ": it is a folder";
    return nullptr;
  }
  auto lock = std::make_unique<StoreLock>();
  switch (lock->Take(path, error)) {
    case LockResult::kHeld:
      break;
    case LockResult::kInUse:
      *error = "the save file " + path + " is in use by another copy of Dice Delve";
      return nullptr;
    case LockResult::kFailed:
      *error = "cannot open the save file " + path + ": " + *error;
      return nullptr;
  }
  const std::string lastGood = path + ".last-good";
  const bool lastGoodPlayed = !gameKeys.empty() && DatabaseHoldsKeys(lastGood, gameKeys);
  StoreRecovery recovery = StoreRecovery::kNone;
  for (Attempt attempt = Attempt::kFile;;) {
    CheckedConnection opened;
    opened.reason = ShortFileReason(path);
    if (opened.reason.empty()) {
      opened = OpenCheckedConnection(path, gameKeys, attempt == Attempt::kFile && lastGoodPlayed);
    } else {
      opened.health = StoreHealth::kDamaged;
    }
    switch (opened.health) {
      case StoreHealth::kGood: {
        // Only a played store that is the player's own replaces the copy of one: never a new
        // store, and never one begun because the damaged one could not be restored.
        if (opened.holdsGameKeys) KeepLastGoodCopy(opened.db, path);
        std::unique_ptr<SettingsStore> store(new SettingsStore(path, opened.db, std::move(lock)));
        if (!store->PrepareStatements(error)) return nullptr;
        store->TellRecovery(recovery);
        return store;
      }
      case StoreHealth::kInUse:
        *error = "the save file " + path + " is in use by another copy of Dice Delve";
        return nullptr;
      case StoreHealth::kUnusable:
        *error = "cannot open the save file " + path + ": " + opened.reason;
        return nullptr;
      case StoreHealth::kDamaged:
        break;
    }
    if (attempt == Attempt::kNewStore) {
      *error = "a new save file at " + path + " is unreadable: " + opened.reason;
      return nullptr;
    }
    const bool restore = attempt == Attempt::kFile && FileExists(lastGood);
    std::string notice;
    if (!SetDamagedFileAside(path, opened.reason, restore ? lastGood : "", &notice, error)) {
      return nullptr;
    }
    if (restore) {
      attempt = Attempt::kLastGood;
      recovery = StoreRecovery::kRestored;
    } else {
      attempt = Attempt::kNewStore;
      recovery = StoreRecovery::kStartedAnew;
    }
    LogError(notice);
  }
}

SettingsStore::~SettingsStore() {
  // Statements go before their connection. Finalizing a null one does nothing, which covers a
  // PrepareStatements that stopped partway; lock_ is destroyed after this body, when the file is
  // already closed.
  for (sqlite3_stmt* stmt : {get_, set_, begin_, commit_, rollback_}) sqlite3_finalize(stmt);
  sqlite3_close_v2(db_);
}

bool SettingsStore::PrepareStatements(std::string* error) {
  const auto prepare = [this](const char* sql, sqlite3_stmt** stmt) {
    return sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, stmt, nullptr) == SQLITE_OK;
  };
  const bool ok = prepare("SELECT value FROM settings WHERE key = ?1", &get_) &&
                  prepare(
                      "INSERT INTO settings (key, value) VALUES (?1, ?2) "
                      "ON CONFLICT (key) DO UPDATE SET value = excluded.value",
                      &set_) &&
                  prepare("BEGIN IMMEDIATE", &begin_) && prepare("COMMIT", &commit_) &&
                  prepare("ROLLBACK", &rollback_);
  if (!ok) *error = "cannot use the save file " + path_ + ": " + sqlite3_errmsg(db_);
  return ok;
}

bool SettingsStore::FindRow(const std::string& key) {
  sqlite3_bind_text(get_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
  const int rc = sqlite3_step(get_);
  // The statement stays on the row for the caller, who must reset it after reading: binding the
  // next key to a statement still in use would fail with SQLITE_MISUSE.
  if (rc == SQLITE_ROW) return true;
  if (rc != SQLITE_DONE)
    LogError("could not read " + key + " from the save file: " + sqlite3_errmsg(db_));
  sqlite3_reset(get_);
  return false;
}

int SettingsStore::GetInt(const std::string& key) {
  if (!FindRow(key)) return 0;
  const int value = ColumnAsInt(get_);
  sqlite3_reset(get_);
  return value;
}

bool SettingsStore::GetBool(const std::string& key) {
  if (!FindRow(key)) return false;
  // A bool is whatever reads as a non-zero number, so 2 or 0.5 are true and "yes" is not.
  const bool value = sqlite3_column_type(get_, 0) == SQLITE_FLOAT
                         ? sqlite3_column_double(get_, 0) != 0.0
                         : ColumnAsInt(get_) != 0;
  sqlite3_reset(get_);
  return value;
}

std::string SettingsStore::GetString(const std::string& key) {
  if (!FindRow(key)) return "";
  std::string value = ColumnAsString(get_);
  sqlite3_reset(get_);
  return value;
}

void SettingsStore::Fail(int code, const std::string& what) {
  SaveFailure kind = SaveFailure::kDiskError;
  // Extended result codes carry detail in the upper bits; the mask keeps the primary code, so
  // SQLITE_READONLY_DBMOVED (1032) becomes SQLITE_READONLY (8) and reports kReadOnly.
  switch (code & 0xff) {
    case SQLITE_FULL:
      kind = SaveFailure::kDiskFull;
      break;
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_CANTOPEN:
      kind = SaveFailure::kReadOnly;
      break;
    default:
      break;
  }
  NoteFailure(kind, what + " in the save file " + path_ + ": " + sqlite3_errmsg(db_));
}

void SettingsStore::FinishSet(const std::string& key) {
  // Once a write of an action has failed, SQLite may already have undone the action; a later
  // write would then stand alone and save half of it.
  if (TransactionFailed()) {
    sqlite3_clear_bindings(set_);
    return;
  }
  sqlite3_bind_text(set_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
  const int rc = sqlite3_step(set_);
  sqlite3_reset(set_);
  sqlite3_clear_bindings(set_);
  if (rc != SQLITE_DONE) {
    Fail(rc, "could not write " + key);
  } else if (!InTransaction()) {
    unsynced_ = true;
    NoteSaved();
  }
}

bool SettingsStore::RunControl(sqlite3_stmt* stmt, const std::string& what) {
  const int rc = sqlite3_step(stmt);
  sqlite3_reset(stmt);
  if (rc == SQLITE_DONE) return true;
  Fail(rc, what);
  return false;
}

bool SettingsStore::BeginTransaction() {
  return RunControl(begin_, "could not start an action");
}

bool SettingsStore::CommitTransaction() {
  if (!RunControl(commit_, "could not finish an action")) {
    RollbackTransaction();
    return false;
  }
  unsynced_ = true;
  NoteSaved();
  FlushIfAsked();
  return true;
}

void SettingsStore::FlushIfAsked() {
  if (flushAfterTransaction_) Flush();
}

void SettingsStore::RollbackTransaction() {
  // A failed write may have rolled the transaction back already.
  if (!sqlite3_get_autocommit(db_)) {
    // Autocommit off means a transaction is still open; a ROLLBACK without one is an error. A
    // failure here is only logged, not passed to NoteFailure.
    const int rc = sqlite3_step(rollback_);
    sqlite3_reset(rollback_);
    if (rc != SQLITE_DONE) {
      LogError("could not undo an unfinished action in the save file " + path_ + ": " +
               sqlite3_errmsg(db_));
    }
  }
  FlushIfAsked();
}

void SettingsStore::SetInt(const std::string& key, int value) {
  sqlite3_bind_int(set_, 2, value);
  FinishSet(key);
}

void SettingsStore::SetBool(const std::string& key, bool value) {
  sqlite3_bind_int(set_, 2, value ? 1 : 0);
  FinishSet(key);
}

void SettingsStore::SetString(const std::string& key, const std::string& value) {
  // The pointer need only last until FinishSet returns, since that steps the statement and clears
  // its bindings.
  sqlite3_bind_text(set_, 2, value.data(), static_cast<int>(value.size()), SQLITE_STATIC);
  FinishSet(key);
}

void SettingsStore::Flush() {
  // A sync cannot run inside a write; the flush point is kept for when the action ends.
  if (InTransaction()) {
    flushAfterTransaction_ = true;
    return;
  }
  flushAfterTransaction_ = false;
  // Screens flush often; with nothing new since the last sync there is nothing to make durable.
  if (!unsynced_) return;
  // Every commit is whole in the -wal file the moment it returns; one sync of that file makes all
  // of them durable. Before the first write of a session there is no log to sync.
  sqlite3_file* log = nullptr;
  int rc = sqlite3_file_control(db_, "main", SQLITE_FCNTL_JOURNAL_POINTER, &log);
  if (rc == SQLITE_OK && log && log->pMethods) rc = log->pMethods->xSync(log, SQLITE_SYNC_NORMAL);
  if (rc != SQLITE_OK) {
    // After a failed sync the disk may never hold what was written: as bad as a failed write.
    Fail(rc, "could not make the saves so far durable");
    return;
  }
  unsynced_ = false;
}

void SettingsStore::Checkpoint() {
  if (InTransaction()) return;
  const int rc =
      sqlite3_wal_checkpoint_v2(db_, "main", SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
  // Nothing is lost when it cannot run now: the log holds it all and the next one takes it.
  if (rc != SQLITE_OK)
    LogWarning("could not fold the log of " + path_ + " into it: " + sqlite3_errmsg(db_));
}

bool SettingsStore::Holds(const std::string& key) {
  if (!FindRow(key)) return false;
  sqlite3_reset(get_);
  return true;
}

void SettingsStore::TellRecovery(StoreRecovery recovery) {
  const std::string text = StoreRecoveryNotice(recovery);
  if (!text.empty()) PostNotice(text);
}

const char* StoreRecoveryNotice(StoreRecovery recovery) {
  switch (recovery) {
    case StoreRecovery::kNone:
      return "";
    case StoreRecovery::kRestored:
      return "Your save was damaged; the last good copy was restored.";
    case StoreRecovery::kStartedAnew:
      break;
  }
  return "Your save was damaged and no good copy was left; a new game was started.";
}

}  // namespace dd
