#pragma once

// Every row of a save's settings table, read straight from the file, values as text.

#include <sqlite3.h>

#include <map>
#include <string>

namespace dd::testing {

inline std::map<std::string, std::string> StoreRows(const std::string& path) {
  std::map<std::string, std::string> rows;
  sqlite3* db = nullptr;
  sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
  sqlite3_stmt* stmt = nullptr;
  sqlite3_prepare_v2(db, "SELECT key, value FROM settings", -1, &stmt, nullptr);
  while (sqlite3_step(stmt) == SQLITE_ROW) {
    rows[reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0))] =
        reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1));
  }
  sqlite3_finalize(stmt);
  sqlite3_close(db);
  return rows;
}

}  // namespace dd::testing
