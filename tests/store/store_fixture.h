/*
 * Gives the store tests a folder of their own, captures the log and offers two ways to look at a
 * save. OpenStore goes through the game's store with the test's gameKeys_, while RawExec and
 * RawRows use plain SQLite and so show what is really in the file. Tests normally close the store
 * before they use the raw helpers on the same file.
 */
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/log.h"
#include "platform/store/settings_store.h"
#include "support/temp_folder.h"

namespace dd {

// A fresh folder per test, and the log lines the store wrote.
class StoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The list is static and outlives each test, so lines of an earlier test have to be dropped
    // here.
    Lines().clear();
    SetLogSink([](LogLevel, const std::string& line) { Lines().push_back(line); });
  }
  void TearDown() override { SetLogSink(nullptr); }

  // Static, so that the log sink, a lambda that captures nothing, can reach it.
  static std::vector<std::string>& Lines() {
    static std::vector<std::string> lines;
    return lines;
  }

  std::unique_ptr<SettingsStore> OpenStore(const std::string& path) {
    std::string error;
    auto store = SettingsStore::Open(path, &error, gameKeys_);
    // An EXPECT, because ASSERT can't be used in a function that returns a value. On failure the
    // caller gets null and has to check it before use.
    EXPECT_TRUE(store) << error;
    return store;
  }

  static std::string ReadFile(const std::string& path) {
    // A file that can't be opened reads as an empty string.
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  static void WriteFile(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
  }

  // Runs one statement on the file with plain SQLite, as a tool reading the save would.
  static void RawExec(const std::string& path, const std::string& sql) {
    sqlite3* db = nullptr;
    // The ASSERT leaves only this helper; the calling test goes on.
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    char* message = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message), SQLITE_OK)
        << (message ? message : "");
    sqlite3_free(message);
    sqlite3_close(db);
  }

  // Every row of the settings table as "key=value:type", in key order.
  static std::vector<std::string> RawRows(const std::string& path) {
    // Errors come back as a row in angle brackets, so they can't pass for an empty table. Values
    // are read as C strings and end at a zero byte: the three bytes a, zero, b show up as "a".
    std::vector<std::string> rows;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
      // SQLite usually hands out a connection even when opening fails, and it still has to be
      // closed.
      sqlite3_close(db);
      return {"<cannot open>"};
    }
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT key, value, typeof(value) FROM settings ORDER BY key", -1,
                           &stmt, nullptr) != SQLITE_OK) {
      rows.push_back(std::string("<") + sqlite3_errmsg(db) + ">");
    }
    // The statement is null when preparing failed, and then the error row stays the only one.
    while (stmt && sqlite3_step(stmt) == SQLITE_ROW) {
      rows.push_back(std::string(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0))) +
                     "=" + reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1)) + ":" +
                     reinterpret_cast<const char*>(sqlite3_column_text(stmt, 2)));
    }
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return rows;
  }

  // The keys OpenStore tells the store every played save holds.
  std::vector<std::string> gameKeys_;
  // Members are initialised in the order they are declared, so the folder must stand above the two
  // paths made from it.
  testing::TempFolder folder_{"dd-store"};
  std::string dir_ = folder_.Path();
  std::string path_ = folder_.File("settings.db");
};

}  // namespace dd
