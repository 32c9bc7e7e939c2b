#pragma once

#include <map>
#include <string>
#include <variant>

#include "platform/key_value_store.h"

namespace dd {

// A store that lives only in memory, for tests of rules and screens that need a store but not a
// file. It reads values back as the settings file does: bools are the integers 0 and 1, an
// integer read as a string gives its digits, a string read as an integer gives its number only
// when it is one. It can be told to fail its writes, as a full disk would.
class MemoryStore final : public KeyValueStore {
 public:
  using Value = std::variant<int, std::string>;

  int GetInt(const std::string& key) override;
  bool GetBool(const std::string& key) override { return GetInt(key) != 0; }
  std::string GetString(const std::string& key) override;
  void SetInt(const std::string& key, int value) override { Write(key, value); }
  void SetBool(const std::string& key, bool value) override { Write(key, value ? 1 : 0); }
  void SetString(const std::string& key, const std::string& value) override { Write(key, value); }
  void Flush() override { ++flushes_; }

  bool Has(const std::string& key) const { return values_.count(key) != 0; }
  const std::map<std::string, Value>& Values() const { return values_; }
  int Flushes() const { return flushes_; }

  // From now on every write fails with `kind` after `writesLeft` more have worked (kNone heals).
  void FailWrites(SaveFailure kind, int writesLeft = 0) {
    failure_ = kind;
    writesLeft_ = writesLeft;
  }

 protected:
  bool BeginTransaction() override;
  bool CommitTransaction() override;
  void RollbackTransaction() override { values_ = before_; }

 private:
  void Write(const std::string& key, Value value);
  // Counts a write against the failure budget; false when it must fail.
  bool Spend();

  std::map<std::string, Value> values_;
  std::map<std::string, Value> before_;  // as the open transaction found them
  int flushes_ = 0;
  SaveFailure failure_ = SaveFailure::kNone;
  int writesLeft_ = 0;
};

}  // namespace dd
