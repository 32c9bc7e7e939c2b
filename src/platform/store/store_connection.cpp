/*
 * Opens a save file's SQLite connection and decides whether the game can use it.
 * OpenCheckedConnection sets exclusive locking, Inspect then checks integrity, table shape and
 * game keys in one transaction, and Prepare changes only a file that passed. Each step hands back
 * a Failure whose code HealthOf turns into a StoreHealth; checks of the game's own borrow an
 * SQLite code to pick the outcome. DatabaseHoldsKeys stands apart from that sequence and takes a
 * read-only look at a file.
 */
#include "platform/store/store_connection.h"

#include <sqlite3.h>

#include <strings.h>
#include <cctype>
#include <cstring>
#include <vector>

namespace dd {
namespace {

// The message is copied as soon as a step fails, because sqlite3_errmsg changes with later calls
// on the connection.
struct Failure {
  int code = SQLITE_OK;
  std::string message;
};

// Only codes about the content count as damage, since damage makes SettingsStore::Open move the
// file aside; a full disk or a missing permission falls to kUnusable and leaves the file in place.
StoreHealth HealthOf(int code) {
  switch (code & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      return StoreHealth::kInUse;
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
      return StoreHealth::kDamaged;
    default:
      return StoreHealth::kUnusable;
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

// Our table, exactly: (key TEXT PRIMARY KEY NOT NULL, value NOT NULL) WITHOUT ROWID.
Failure CheckTableShape(sqlite3* db) {
  std::vector<std::vector<std::string>> columns;
  std::vector<std::vector<std::string>> table;
  // table_info cannot show WITHOUT ROWID, so table_list supplies it as wr. The untyped value
  // column matters too: a TEXT one would turn stored integers into strings.
  Failure failure = Run(db, "PRAGMA main.table_info(settings)", &columns);
  if (failure.code == SQLITE_OK) failure = Run(db, "PRAGMA main.table_list(settings)", &table);
  if (failure.code != SQLITE_OK) return failure;
  // table_info: cid, name, type, notnull, dflt_value, pk. table_list: schema, name, type, ncol,
  // wr, strict.
  const bool shaped = columns.size() == 2 && columns[0][1] == "key" &&
                      SameWord(columns[0][2], "TEXT") && columns[0][3] == "1" &&
                      columns[0][5] == "1" && columns[1][1] == "value" && columns[1][2].empty() &&
                      columns[1][3] == "1" && columns[1][5] == "0" && table.size() == 1 &&
                      table[0].size() > 4 && table[0][4] == "1";
  if (shaped) return {};
  return {SQLITE_NOTADB, "its settings table is not the game's"};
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
  // With the exclusive locking mode set by the caller, the lock taken here stays after COMMIT;
  // another holder shows up as SQLITE_BUSY, hence kInUse.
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
    failure = Run(db, "SELECT name FROM main.sqlite_schema WHERE type = 'table'", &objects);
  }
  if (failure.code == SQLITE_OK) {
    bool found = false;
    // A file with no tables at all is new and passes with needsTable set; tables but no settings
    // among them mean a foreign database.
    for (const auto& object : objects) found = found || object[0] == "settings";
    *needsTable = !found;
    if (found) {
      failure = CheckTableShape(db);
    } else if (!objects.empty()) {
      failure = {SQLITE_NOTADB, "it is a database of something else"};
    }
  }
  if (failure.code == SQLITE_OK) {
    // Of five game keys, none found is damage when emptyIsDamage is set; two found pass, but
    // holdsAll stays false, so Open makes no spare copy of the store.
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

Failure Prepare(sqlite3* db, bool needsTable) {
  std::vector<std::vector<std::string>> mode;
  Failure failure = Run(db, "PRAGMA main.journal_mode=WAL", &mode);
  if (failure.code != SQLITE_OK) return failure;
  if (mode.empty() || !SameWord(mode[0][0], "wal")) {
    return {SQLITE_CANTOPEN, "it cannot be switched to write-ahead logging"};
  }
  failure = Run(db, "PRAGMA main.synchronous=NORMAL");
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

CheckedConnection OpenCheckedConnection(const std::string& path,
                                        const std::vector<std::string>& gameKeys,
                                        bool emptyIsDamage) {
  CheckedConnection result;
  sqlite3* db = nullptr;
  const int rc =
      sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (rc != SQLITE_OK) {
    result.reason = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    sqlite3_close_v2(db);
    return result;
  }
  sqlite3_extended_result_codes(db, 1);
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
  // Characters such as ? and % have a meaning in a URI, so they are written in hex: a space, 0x20,
  // becomes %20. The unsigned type keeps both kHex indexes within 0 to 15 for bytes above 127.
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
    Failure failure;
    holds = CountKeys(db, keys, &failure) == keys.size() && failure.code == SQLITE_OK;
  }
  // sqlite3_open_v2 can hand back a connection even when it fails, so the close runs on both
  // paths.
  sqlite3_close_v2(db);
  return holds;
}

}  // namespace dd
