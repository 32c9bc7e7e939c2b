#pragma once

#include <string>

namespace dd {

// The game's persistent map from key to integer, bool or string. A key never written reads
// 0, false or "". Every set is durable on its own once it returns; Flush makes everything so far
// durable against power loss too.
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
};

}  // namespace dd
