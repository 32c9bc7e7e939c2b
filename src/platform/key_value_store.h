#pragma once

#include <string>

namespace dd {

// Why a save did not reach the disk. Each kind is told to the player and logged once per spell of
// failures, however many writes fail during it.
enum class SaveFailure {
  kNone,
  kDiskFull,   // no space left on the disk
  kReadOnly,   // the file or the disk turned read-only under us
  kDiskError,  // any other failed write
};

// The player's words for a failure, in the notice style of the shop.
const char* SaveFailureNotice(SaveFailure kind);

// The game's persistent map from key to integer, bool or string. A key never written reads
// 0, false or "". Outside a transaction every set is durable on its own once it returns; Flush
// makes everything so far durable against power loss too. A set that fails leaves the store as it
// was, and the store remembers the failure so the game can tell the player (TakeFailureNotice).
class KeyValueStore {
 public:
  virtual ~KeyValueStore() = default;
  virtual int GetInt(const std::string& key) = 0;
  virtual bool GetBool(const std::string& key) = 0;
  virtual std::string GetString(const std::string& key) = 0;
  virtual void SetInt(const std::string& key, int value) = 0;
  virtual void SetBool(const std::string& key, bool value) = 0;
  virtual void SetString(const std::string& key, const std::string& value) = 0;
  virtual void Flush() = 0;
  // Whether the key was ever written. A store whose values cannot be empty text answers from
  // GetString; the file-backed stores look the key up.
  virtual bool Holds(const std::string& key) { return !GetString(key).empty(); }
  // A moment to fold pending writes into the main file (the game goes to the background): what
  // Flush already made durable stays so either way.
  virtual void Checkpoint() {}

  bool InTransaction() const { return transactionDepth_ > 0; }
  // True once a write of the open transaction failed: its later writes are skipped and its
  // commit rolls everything back.
  bool TransactionFailed() const { return transactionFailed_; }

  // The kind of the latest failure, kNone once a save has worked again.
  SaveFailure LastFailure() const { return lastFailure_; }
  // The notice for a spell of failures that nobody has shown yet, "" otherwise; taking it marks
  // it shown, so a screen that explains a failed action stops the game showing it a second time.
  // A notice the store posted about the save itself (a damaged file replaced) comes first.
  std::string TakeFailureNotice();

 protected:
  // Called by the outermost StoreTransaction; an inner one joins it. Begin returns false when the
  // transaction could not be started (the writes are then skipped). Commit returns whether every
  // write since Begin was saved; when it returns false the store has already undone them all.
  // Rollback undoes every write since Begin. The defaults suit a store that cannot fail.
  virtual bool BeginTransaction() { return true; }
  virtual bool CommitTransaction() { return true; }
  virtual void RollbackTransaction() {}

  // Implementations report each write's outcome here, so the failure bookkeeping, the log lines
  // and the open transaction's state are kept in one place.
  void NoteSaved();
  void NoteFailure(SaveFailure kind, const std::string& detail);
  // Something about the save the player must be told once, on whatever screen is up.
  void PostNotice(const std::string& text) { postedNotice_ = text; }

 private:
  friend class StoreTransaction;
  int transactionDepth_ = 0;
  bool transactionFailed_ = false;
  SaveFailure lastFailure_ = SaveFailure::kNone;
  bool noticePending_ = false;
  SaveFailure noticeKind_ = SaveFailure::kNone;
  unsigned loggedKinds_ = 0;  // bit per SaveFailure logged during the current spell
  std::string postedNotice_;
};

// The writes of one player action: all of them are saved, or none. The outermost transaction on a
// store decides; one opened inside it joins it, and if the inner one is abandoned or fails, the
// whole action fails. Destroyed without Commit, it rolls back.
//
//   StoreTransaction saving(store);
//   store.SetInt(keys::Money(), money - price);
//   store.SetInt(keys::HpPotionCnt(), potions + 1);
//   if (!saving.Commit()) { /* show the action as not done; the store holds neither key */ }
class StoreTransaction {
 public:
  explicit StoreTransaction(KeyValueStore& store);
  ~StoreTransaction();
  StoreTransaction(const StoreTransaction&) = delete;
  StoreTransaction& operator=(const StoreTransaction&) = delete;

  // The outermost: saves every write since it began and says whether they were saved. An inner
  // one: says whether everything so far is still on course (the outermost has the last word).
  // A second call returns the first call's answer.
  bool Commit();

 private:
  KeyValueStore& store_;
  bool outermost_ = false;
  bool done_ = false;
  bool committed_ = false;
};

}  // namespace dd
