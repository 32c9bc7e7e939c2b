#pragma once

#include <string>
#include <vector>

#include "platform/key_value_store.h"

namespace dd {

// Passes everything to another store and notes each write and flush, in order, as
// "name=value" and "flush" (bools as 0/1, so a line reads as the row it leaves in the file).
class RecordingStore final : public KeyValueStore {
 public:
  explicit RecordingStore(KeyValueStore& inner) : inner_(inner) {}

  int GetInt(const std::string& key) override { return inner_.GetInt(key); }
  bool GetBool(const std::string& key) override { return inner_.GetBool(key); }
  std::string GetString(const std::string& key) override { return inner_.GetString(key); }
  void SetInt(const std::string& key, int value) override {
    writes.push_back(key + "=" + std::to_string(value));
    inner_.SetInt(key, value);
  }
  void SetBool(const std::string& key, bool value) override {
    writes.push_back(key + "=" + (value ? "1" : "0"));
    inner_.SetBool(key, value);
  }
  void SetString(const std::string& key, const std::string& value) override {
    writes.push_back(key + "=" + value);
    inner_.SetString(key, value);
  }
  void Flush() override {
    writes.push_back("flush");
    inner_.Flush();
  }

  std::vector<std::string> writes;

 private:
  KeyValueStore& inner_;
};

}  // namespace dd
