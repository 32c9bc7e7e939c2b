#include "platform/key_value_store.h"

#include <utility>

#include "platform/log.h"

namespace dd {

const char* SaveFailureNotice(SaveFailure kind) {
  switch (kind) {
    case SaveFailure::kNone:
      return "";
    case SaveFailure::kDiskFull:
      return "Could not save: the disk is full.";
    case SaveFailure::kReadOnly:
      return "Could not save: the save file cannot be written.";
    case SaveFailure::kDiskError:
      break;
  }
  return "Could not save: the disk could not be written.";
}

std::string KeyValueStore::TakeFailureNotice() {
  if (!postedNotice_.empty()) return std::exchange(postedNotice_, std::string());
  if (!noticePending_) return "";
  noticePending_ = false;
  return SaveFailureNotice(noticeKind_);
}

void KeyValueStore::NoteSaved() {
  if (lastFailure_ == SaveFailure::kNone) return;
  lastFailure_ = SaveFailure::kNone;
  loggedKinds_ = 0;
  LogInfo("saving works again");
}

void KeyValueStore::NoteFailure(SaveFailure kind, const std::string& detail) {
  if (InTransaction()) transactionFailed_ = true;
  // A new spell of failures: the player hears of it once, whichever screen is showing.
  if (lastFailure_ == SaveFailure::kNone) {
    noticePending_ = true;
    noticeKind_ = kind;
  }
  lastFailure_ = kind;
  const unsigned bit = 1u << static_cast<unsigned>(kind);
  if (loggedKinds_ & bit) return;
  loggedKinds_ |= bit;
  LogError("could not save: " + detail);
}

StoreTransaction::StoreTransaction(KeyValueStore& store)
    : store_(store), outermost_(store.transactionDepth_ == 0) {
  ++store_.transactionDepth_;
  if (!outermost_) return;
  store_.transactionFailed_ = false;
  if (!store_.BeginTransaction()) store_.transactionFailed_ = true;
}

bool StoreTransaction::Commit() {
  if (done_) return committed_;
  done_ = true;
  --store_.transactionDepth_;
  if (!outermost_) {
    committed_ = !store_.transactionFailed_;
    return committed_;
  }
  // The store is out of the transaction while it finishes it, so a flush it held back can run.
  const bool failed = store_.transactionFailed_;
  store_.transactionFailed_ = false;
  if (failed) {
    store_.RollbackTransaction();
  } else {
    committed_ = store_.CommitTransaction();
  }
  return committed_;
}

StoreTransaction::~StoreTransaction() {
  if (done_) return;
  --store_.transactionDepth_;
  if (outermost_) {
    store_.transactionFailed_ = false;
    store_.RollbackTransaction();
  } else {
    // An abandoned part of an action abandons the action.
    store_.transactionFailed_ = true;
  }
}

}  // namespace dd
