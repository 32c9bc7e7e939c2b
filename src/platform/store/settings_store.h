#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/key_value_store.h"
#include "platform/store/store_lock.h"

struct sqlite3;
struct sqlite3_stmt;

namespace dd {

// What opening a store had to do about a damaged file, for the player's notice.
enum class StoreRecovery { kNone, kRestored, kStartedAnew };

// The player's words for a recovery; "" for none.
const char* StoreRecoveryNotice(StoreRecovery recovery);

// The game's save: one SQLite file holding the table
//   settings (key TEXT PRIMARY KEY NOT NULL, value NOT NULL) WITHOUT ROWID
// with ints and bools as INTEGER and strings as TEXT. The file is held exclusively while open, so a
// second copy of the game is turned away instead of interleaving writes with the first.
class SettingsStore final : public KeyValueStore {
 public:
  // Opens (or creates) the store at `path`, creating missing folders. A damaged, foreign or short
  // file is moved aside with its -wal and -shm and the store goes on from the last good copy or a
  // new file; the player is told on stderr and, once, by the store's notice. When the last good
  // copy cannot be put in place, nothing is moved and Open fails. `gameKeys` are the keys every
  // played save holds: a store holding none of them while the last good copy holds them all is
  // damaged too, and only a store holding them all becomes the last good copy. Everything happens
  // under a lock on
  // "<path>.lock" that the store keeps while it lives. Returns null and a one-line `error` when
  // the game cannot go on: the file is held by another copy of the game, or the location cannot
  // be written.
  static std::unique_ptr<SettingsStore> Open(const std::string& path, std::string* error,
                                             const std::vector<std::string>& gameKeys = {});

  // $XDG_DATA_HOME/dice-delve/settings.db, else ~/.local/share/dice-delve/settings.db. Creates the
  // folder when it can; when it cannot, Open reports why.
  static std::string DefaultPath();

  ~SettingsStore() override;
  SettingsStore(const SettingsStore&) = delete;
  SettingsStore& operator=(const SettingsStore&) = delete;

  int GetInt(const std::string& key) override;
  bool GetBool(const std::string& key) override;
  std::string GetString(const std::string& key) override;
  void SetInt(const std::string& key, int value) override;
  void SetBool(const std::string& key, bool value) override;
  void SetString(const std::string& key, const std::string& value) override;
  // One sync of the write-ahead log: every commit before it is then durable. The log is folded
  // into the database when it grows past SQLite's checkpoint size, at Checkpoint and on closing.
  void Flush() override;
  bool Holds(const std::string& key) override;
  void Checkpoint() override;

  const std::string& Path() const { return path_; }

 protected:
  bool BeginTransaction() override;
  bool CommitTransaction() override;
  void RollbackTransaction() override;

 private:
  SettingsStore(std::string path, sqlite3* db, std::unique_ptr<StoreLock> lock)
      : path_(std::move(path)), lock_(std::move(lock)), db_(db) {}
  bool PrepareStatements(std::string* error);
  void TellRecovery(StoreRecovery recovery);
  // Steps the read statement for `key`; true with the row ready, false (reset) when absent.
  bool FindRow(const std::string& key);
  // Steps the write statement whose value is already bound, and reports its outcome.
  void FinishSet(const std::string& key);
  // Runs BEGIN, COMMIT or ROLLBACK; false after reporting the failure as about `what`.
  bool RunControl(sqlite3_stmt* stmt, const std::string& what);
  void Fail(int code, const std::string& what);
  // Runs a flush asked for while a transaction was open.
  void FlushIfAsked();

  std::string path_;
  std::unique_ptr<StoreLock> lock_;  // released after the file is closed
  sqlite3* db_ = nullptr;
  sqlite3_stmt* get_ = nullptr;
  sqlite3_stmt* set_ = nullptr;
  sqlite3_stmt* begin_ = nullptr;
  sqlite3_stmt* commit_ = nullptr;
  sqlite3_stmt* rollback_ = nullptr;
  bool flushAfterTransaction_ = false;
  bool unsynced_ = false;  // a commit since the last sync of the log
};

}  // namespace dd
