#include "platform/store/store_connection.h"

#include <sqlite3.h>

#include <strings.h>
#include <cctype>
#include <cstring>
#include <vector>

#include "platform/log.h"
#include "platform/store/store_files.h"
#include "platform/store/store_template.h"

namespace dd {
namespace {

// The message is copied as soon as a step fails, because sqlite3_errmsg changes with later calls
// on the connection.
struct Failure {
  int code = SQLITE_OK;
  std::string message;
};

// What the disk or the system refused says nothing about the file; anything else SQLite finds
// wrong while reading it (a header it does not support, a broken page, a foreign schema) is the
// file's own fault.
StoreHealth HealthOf(int code) {
  switch (code & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      return StoreHealth::kInUse;
    case SQLITE_IOERR:
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
    case SQLITE_READONLY:
    case SQLITE_NOMEM:
    case SQLITE_FULL:
    case SQLITE_AUTH:
    case SQLITE_NOLFS:
      return StoreHealth::kUnusable;
    default:
      return StoreHealth::kDamaged;
  }
}

std::string Text(sqlite3_stmt* stmt, int column) {
  const unsigned char* text = sqlite3_column_text(stmt, column);
  return text ? reinterpret_cast<const char*>(text) : "";
}

// Runs one fixed statement and collects its rows' columns as text.
Failure Run(sqlite3* db, const char* sql, std::vector<std::vector<std::string>>* rows = nullptr) {
  sqlite3_stmt* stmt = nullptr;
  int rc = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
  if (rc == SQLITE_OK) {
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
      if (!rows) continue;
      std::vector<std::string> row;
      for (int c = 0; c < sqlite3_column_count(stmt); ++c) row.push_back(Text(stmt, c));
      rows->push_back(std::move(row));
    }
  }
  Failure failure;
  if (rc != SQLITE_DONE && rc != SQLITE_OK) failure = {rc, sqlite3_errmsg(db)};
  sqlite3_finalize(stmt);
  return failure;
}

bool SameWord(const std::string& a, const char* b) {
  return strcasecmp(a.c_str(), b) == 0;
}

// Our table as the game creates it, word for word; SQLite keeps the statement as it was given,
// without its IF NOT EXISTS.
constexpr const char* kTableStatement =
    "CREATE TABLE settings (key TEXT PRIMARY KEY NOT NULL, value NOT NULL) WITHOUT ROWID";

// Upper case, with no space but one between two words, so spacing and case do not matter.
std::string Normalised(const std::string& sql) {
  std::string out;
  bool space = false;
  for (const unsigned char c : sql) {
    if (std::isspace(c)) {
      space = !out.empty();
      continue;
    }
    const bool word = std::isalnum(c) || c == '_';
    if (space && word &&
        (std::isalnum(static_cast<unsigned char>(out.back())) || out.back() == '_'))
      out += ' ';
    space = false;
    out += static_cast<char>(std::toupper(c));
  }
  return out;
}

// A save holds our one table and nothing else: a trigger, a view or an index in it would be
// code or data of someone else's, run or trusted by the game.
Failure CheckSchema(const std::vector<std::vector<std::string>>& objects, bool* needsTable) {
  *needsTable = objects.empty();
  if (objects.empty()) return {};
  const auto& table = objects[0];
  if (objects.size() == 1 && table[0] == "table" && table[1] == "settings") {
    if (Normalised(table[2]) == Normalised(kTableStatement)) return {};
    return {SQLITE_NOTADB, "its settings table is not the game's"};
  }
  for (const auto& object : objects) {
    if (object[0] != "table") {
      const char* article = std::strchr("aeiou", object[0][0]) ? "an " : "a ";
      return {SQLITE_NOTADB,
              "it holds " + (article + object[0]) + " (" + object[1] + "), which no save has"};
    }
  }
  return {SQLITE_NOTADB, "it is a database of something else"};
}

// How many of `keys` the settings table holds.
std::size_t CountKeys(sqlite3* db, const std::vector<std::string>& keys, Failure* failure) {
  sqlite3_stmt* stmt = nullptr;
  int rc = sqlite3_prepare_v2(db, "SELECT 1 FROM main.settings WHERE key = ?1", -1, &stmt, nullptr);
  std::size_t held = 0;
  // Resetting after a row or a miss returns SQLITE_OK, which lets the loop go on; any other step
  // result ends it and is reported below.
  for (std::size_t i = 0; rc == SQLITE_OK && i < keys.size(); ++i) {
    sqlite3_bind_text(stmt, 1, keys[i].data(), static_cast<int>(keys[i].size()), SQLITE_STATIC);
    rc = sqlite3_step(stmt);
    if (rc == SQLITE_ROW) ++held;
    if (rc == SQLITE_ROW || rc == SQLITE_DONE) rc = sqlite3_reset(stmt);
  }
  if (rc != SQLITE_OK) *failure = {rc, sqlite3_errmsg(db)};
  sqlite3_finalize(stmt);
  return held;
}

// Carries the key rule into Inspect and the answer back in holdsAll; keys refers to the caller's
// list, which must outlive the check.
struct KeyCheck {
  const std::vector<std::string>& keys;
  bool emptyIsDamage;
  bool holdsAll = false;
};

// Everything here only reads, inside one exclusive transaction.
Failure Inspect(sqlite3* db, bool* needsTable, KeyCheck* keys) {
  Failure failure = Run(db, "BEGIN EXCLUSIVE");
  if (failure.code != SQLITE_OK) return failure;
  std::vector<std::vector<std::string>> rows;
  failure = Run(db, "PRAGMA main.quick_check", &rows);
  if (failure.code == SQLITE_OK && !(rows.size() == 1 && rows[0][0] == "ok")) {
    failure = {SQLITE_CORRUPT, "it fails its integrity check (" +
                                   (rows.empty() ? std::string("no answer") : rows[0][0]) + ")"};
  }
  std::vector<std::vector<std::string>> objects;
  if (failure.code == SQLITE_OK) {
    failure =
        Run(db, "SELECT type, name, sql FROM main.sqlite_schema ORDER BY type, name", &objects);
  }
  if (failure.code == SQLITE_OK) failure = CheckSchema(objects, needsTable);
  if (failure.code == SQLITE_OK) {
    const std::size_t held = *needsTable ? 0 : CountKeys(db, keys->keys, &failure);
    keys->holdsAll = held == keys->keys.size();
    if (failure.code == SQLITE_OK && held == 0 && !keys->keys.empty() && keys->emptyIsDamage) {
      failure = {SQLITE_NOTADB, "it holds no saved game while the last good copy does"};
    }
  }
  if (failure.code == SQLITE_OK) return Run(db, "COMMIT");
  Run(db, "ROLLBACK");
  return failure;
}

// No key or value the game writes comes near these sizes (its longest text is an item's option
// line); a row past them was put there by something else, and would be read and copied to the
// last good copy at every start.
constexpr int kLongestKey = 256;
constexpr int kLargestValue = 32 * 1024;

Failure DropOversizedRows(sqlite3* db) {
  sqlite3_stmt* stmt = nullptr;
  int rc = sqlite3_prepare_v2(db,
                              "DELETE FROM main.settings WHERE length(CAST(key AS BLOB)) > ?1 OR "
                              "length(CAST(value AS BLOB)) > ?2",
                              -1, &stmt, nullptr);
  if (rc == SQLITE_OK) {
    sqlite3_bind_int(stmt, 1, kLongestKey);
    sqlite3_bind_int(stmt, 2, kLargestValue);
    rc = sqlite3_step(stmt);
  }
  Failure failure;
  if (rc != SQLITE_DONE) {
    failure = {rc, sqlite3_errmsg(db)};
  } else if (const int dropped = sqlite3_changes(db)) {
    LogWarning(std::to_string(dropped) + (dropped == 1 ? " value" : " values") +
               " larger than any the game writes were left out of the save");
  }
  sqlite3_finalize(stmt);
  return failure;
}

Failure Prepare(sqlite3* db, bool needsTable) {
  std::vector<std::vector<std::string>> mode;
  Failure failure = Run(db, "PRAGMA main.journal_mode=WAL", &mode);
  if (failure.code != SQLITE_OK) return failure;
  if (mode.empty() || !SameWord(mode[0][0], "wal")) {
    return {SQLITE_CANTOPEN, "it cannot be switched to write-ahead logging"};
  }
  failure = Run(db, "PRAGMA main.synchronous=NORMAL");
  if (failure.code == SQLITE_OK && !needsTable) failure = DropOversizedRows(db);
  if (failure.code == SQLITE_OK && needsTable) {
    failure = Run(db,
                  "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY NOT NULL, value NOT "
                  "NULL) WITHOUT ROWID");
  }
  return failure;
}

}  // namespace

void CloseWithoutCheckpoint(sqlite3* db) {
  if (!db) return;
  // Closing the last connection normally copies the -wal file into the database and deletes it;
  // with this switch a rejected file and its log stay as they were found until they are moved
  // aside.
  sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  sqlite3_close_v2(db);
}

void OpenDefensively(sqlite3* db) {
  // A save is a file players swap: nothing in it may run code or change what our statements do.
  sqlite3_db_config(db, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
  sqlite3_db_config(db, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
  sqlite3_db_config(db, SQLITE_DBCONFIG_ENABLE_TRIGGER, 0, nullptr);
  sqlite3_db_config(db, SQLITE_DBCONFIG_ENABLE_VIEW, 0, nullptr);
  sqlite3_extended_result_codes(db, 1);
}

CheckedConnection OpenCheckedConnection(const std::string& path,
                                        const std::vector<std::string>& gameKeys,
                                        bool emptyIsDamage) {
  CheckedConnection result;
  std::string error;
  if (!FileExists(path) && !FileExists(path + "-wal") && !WriteEmptyWalDatabase(path, &error)) {
    result.reason = error;
    return result;
  }
  sqlite3* db = nullptr;
  const int rc =
      sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (rc != SQLITE_OK) {
    result.reason = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    sqlite3_close_v2(db);
    return result;
  }
  OpenDefensively(db);
  // SQLite quietly falls back to reading a file it may not write; the game needs to write.
  if (sqlite3_db_readonly(db, "main") != 0) {
    result.reason = "it can only be read";
    sqlite3_close_v2(db);
    return result;
  }
  // Set before the file is first read: the lock is then taken by the first transaction and held
  // until close, and the WAL index lives in this process's memory instead of a -shm file.
  Failure failure = Run(db, "PRAGMA main.locking_mode=EXCLUSIVE");
  bool needsTable = false;
  KeyCheck keys{gameKeys, emptyIsDamage};
  if (failure.code == SQLITE_OK) failure = Inspect(db, &needsTable, &keys);
  if (failure.code == SQLITE_OK) failure = Prepare(db, needsTable);
  if (failure.code != SQLITE_OK) {
    result.health = HealthOf(failure.code);
    result.reason = failure.message;
    CloseWithoutCheckpoint(db);
    return result;
  }
  result.health = StoreHealth::kGood;
  result.db = db;
  result.holdsGameKeys = keys.holdsAll;
  return result;
}

bool DatabaseHoldsKeys(const std::string& path, const std::vector<std::string>& keys) {
  // immutable=1: no locks, no -wal, no -shm; the file is only read.
  std::string uri = "file:";
  static const char kHex[] = "0123456789ABCDEF";
  for (const unsigned char c : path) {
    if (std::isalnum(c) || std::strchr("/-._~", c)) {
      uri += static_cast<char>(c);
    } else {
      uri += '%';
      uri += kHex[c >> 4];
      uri += kHex[c & 15];
    }
  }
  uri += "?immutable=1";
  sqlite3* db = nullptr;
  bool holds = false;
  if (sqlite3_open_v2(uri.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) ==
      SQLITE_OK) {
    OpenDefensively(db);
    Failure failure;
    holds = CountKeys(db, keys, &failure) == keys.size() && failure.code == SQLITE_OK;
  }
  sqlite3_close_v2(db);
  return holds;
}

}  // namespace dd
