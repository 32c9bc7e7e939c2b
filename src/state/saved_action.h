#pragma once

#include "platform/key_value_store.h"
#include "state/info.h"

namespace dd {

// One player action: its writes as one store transaction, and the record kept in step with
// them. If the action cannot be saved, the record goes back to what it was before it, so every
// screen built from the record shows what the store holds.
//
//   SavedAction saving(info, store);
//   ... change info and write its keys ...
//   if (!saving.Commit()) show(saving.NotSavedText());
class SavedAction {
 public:
  SavedAction(Info& info, KeyValueStore& store)
      : info_(info), before_(info), store_(store), saving_(store) {}
  // Abandoned without Commit: neither the store nor the record keeps any of it.
  ~SavedAction() {
    if (!committed_) info_ = before_;
  }
  SavedAction(const SavedAction&) = delete;
  SavedAction& operator=(const SavedAction&) = delete;

  // True when every write was saved; false when none was and the record is back as it was.
  bool Commit() {
    committed_ = saving_.Commit();
    if (!committed_) info_ = before_;
    return committed_;
  }

  // The player's words for an action that was not saved. The screen that shows them has told
  // the player, so the game does not repeat them in a notice of its own.
  const char* NotSavedText() {
    store_.TakeFailureNotice();
    return SaveFailureNotice(store_.LastFailure() == SaveFailure::kNone ? SaveFailure::kDiskError
                                                                        : store_.LastFailure());
  }

 private:
  Info& info_;
  const Info before_;
  KeyValueStore& store_;
  StoreTransaction saving_;
  bool committed_ = false;
};

// `action()` as one saved action. Its result stands when it was saved; otherwise the result is
// `notSaved(text, result)`, with the player's words for the failure.
template <typename Action, typename NotSaved>
auto RunSavedAction(Info& info, KeyValueStore& store, Action action, NotSaved notSaved) {
  SavedAction saving(info, store);
  auto result = action();
  if (!saving.Commit()) return notSaved(saving.NotSavedText(), result);
  return result;
}

}  // namespace dd
