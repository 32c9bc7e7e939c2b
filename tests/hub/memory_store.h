#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/key_value_store.h"

namespace dd::test {

// A store in memory that remembers every write, so a test can tell what a rule wrote, in which
// order, and whether it flushed after its last write.
class MemoryStore final : public KeyValueStore {
 public:
  int GetInt(const std::string& key) override {
    auto it = ints_.find(key);
    return it == ints_.end() ? 0 : it->second;
  }
  bool GetBool(const std::string& key) override { return GetInt(key) != 0; }
  std::string GetString(const std::string& key) override {
    auto it = strings_.find(key);
    return it == strings_.end() ? std::string() : it->second;
  }
  void SetInt(const std::string& key, int value) override {
    ints_[key] = value;
    writes.push_back(key);
  }
  void SetBool(const std::string& key, bool value) override { SetInt(key, value ? 1 : 0); }
  void SetString(const std::string& key, const std::string& value) override {
    strings_[key] = value;
    writes.push_back(key);
  }
  void Flush() override { writes.push_back(kFlush); }

  static constexpr const char* kFlush = "<flush>";
  // Keys in the order they were written; a flush shows as kFlush.
  std::vector<std::string> writes;

 private:
  std::map<std::string, int> ints_;
  std::map<std::string, std::string> strings_;
};

}  // namespace dd::test
