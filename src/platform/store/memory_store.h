#pragma once

#include <map>
#include <string>
#include <variant>

#include "platform/key_value_store.h"

namespace dd {

// A store that lives only in memory, for tests of rules and screens that need a store but not a
// file. It reads values back as the settings file does: bools are the integers 0 and 1, an
// integer read as a string gives its digits, a string read as an integer gives its number only
// when it is one.
class MemoryStore final : public KeyValueStore {
 public:
  using Value = std::variant<int, std::string>;

  int GetInt(const std::string& key) override;
  bool GetBool(const std::string& key) override { return GetInt(key) != 0; }
  std::string GetString(const std::string& key) override;
  void SetInt(const std::string& key, int value) override { values_[key] = value; }
  void SetBool(const std::string& key, bool value) override { values_[key] = value ? 1 : 0; }
  void SetString(const std::string& key, const std::string& value) override {
    values_[key] = value;
  }
  void Flush() override { ++flushes_; }

  bool Has(const std::string& key) const { return values_.count(key) != 0; }
  const std::map<std::string, Value>& Values() const { return values_; }
  int Flushes() const { return flushes_; }

 private:
  std::map<std::string, Value> values_;
  int flushes_ = 0;
};

}  // namespace dd
