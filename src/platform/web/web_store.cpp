#include "platform/web/web_store.h"

#include <emscripten/emscripten.h>

#include <climits>
#include <cmath>
#include <cstdlib>
#include <vector>

// Every call goes to the page's save object synchronously: JavaScript runs between our frames and
// never during one, so a value read here is the one just written.

// clang-format off
EM_JS(int, dd_save_present, (), { return Module.ddSave ? 1 : 0; });
EM_JS(int, dd_save_lookup, (const char* key), {
  return Module.ddSave.Lookup(UTF8ToString(key));
});
EM_JS(double, dd_save_number, (), { return Module.ddSave.number; });
EM_JS(int, dd_save_text_size, (), { return lengthBytesUTF8(Module.ddSave.text); });
EM_JS(void, dd_save_text_copy, (char* out, int size), {
  stringToUTF8(Module.ddSave.text, out, size);
});
EM_JS(int, dd_save_set_int, (const char* key, int value), {
  return Module.ddSave.SetValue(UTF8ToString(key), value);
});
EM_JS(int, dd_save_set_text, (const char* key, const char* value), {
  return Module.ddSave.SetValue(UTF8ToString(key), UTF8ToString(value));
});
EM_JS(void, dd_save_begin, (), { Module.ddSave.Begin(); });
EM_JS(int, dd_save_commit, (), { return Module.ddSave.Commit(); });
EM_JS(void, dd_save_rollback, (), { Module.ddSave.Rollback(); });
// clang-format on

namespace dd::web {
namespace {

// The kinds the page's Lookup answers with, and what its writes report.
enum Kind { kAbsent = 0, kInteger = 1, kFloat = 2, kText = 3 };
enum Write { kSaved = 0, kFull = 1, kRefused = 2 };

int ClampToInt(double value) {
  if (std::isnan(value)) return 0;
  if (value >= static_cast<double>(INT_MAX)) return INT_MAX;
  if (value <= static_cast<double>(INT_MIN)) return INT_MIN;
  return static_cast<int>(value);
}

// The text SQLite gives for the value just looked up, as the desktop reads a value as a string.
std::string LookedUpText() {
  const int size = dd_save_text_size();
  std::vector<char> text(static_cast<std::size_t>(size) + 1);
  dd_save_text_copy(text.data(), size + 1);
  return std::string(text.data(), static_cast<std::size_t>(size));
}

// The value just looked up, read as the desktop reads a stored value as an integer.
int LookedUpInt(int kind) {
  switch (kind) {
    case kInteger:
    case kFloat:
      return ClampToInt(dd_save_number());
    case kText: {
      // Only a whole decimal number counts; "12 gold" or "" is no number.
      const std::string text = LookedUpText();
      char* end = nullptr;
      const long long value = std::strtoll(text.c_str(), &end, 10);
      return (end != text.c_str() && *end == '\0') ? ClampToInt(static_cast<double>(value)) : 0;
    }
    default:
      return 0;
  }
}

class WebStore final : public KeyValueStore {
 public:
  int GetInt(const std::string& key) override { return LookedUpInt(dd_save_lookup(key.c_str())); }

  bool GetBool(const std::string& key) override {
    // A bool is whatever reads as a non-zero number, so 2 or 0.5 are true and "yes" is not.
    const int kind = dd_save_lookup(key.c_str());
    if (kind == kFloat) return dd_save_number() != 0.0;
    return LookedUpInt(kind) != 0;
  }

  std::string GetString(const std::string& key) override {
    const int kind = dd_save_lookup(key.c_str());
    return kind == kInteger || kind == kFloat || kind == kText ? LookedUpText() : "";
  }

  void SetInt(const std::string& key, int value) override {
    if (!TransactionFailed()) Report(dd_save_set_int(key.c_str(), value), key, !InTransaction());
  }
  void SetBool(const std::string& key, bool value) override {
    if (!TransactionFailed()) {
      Report(dd_save_set_int(key.c_str(), value ? 1 : 0), key, !InTransaction());
    }
  }
  void SetString(const std::string& key, const std::string& value) override {
    if (!TransactionFailed()) {
      Report(dd_save_set_text(key.c_str(), value.c_str()), key, !InTransaction());
    }
  }
  // Every set and every commit is in the browser's storage when it returns; the browser decides
  // when that reaches the disk.
  void Flush() override {}

 protected:
  bool BeginTransaction() override {
    dd_save_begin();
    return true;
  }
  bool CommitTransaction() override {
    return Report(dd_save_commit(), "the action's changes", true);
  }
  void RollbackTransaction() override { dd_save_rollback(); }

 private:
  // `stored` says whether a success means the write is in storage (not just in the open
  // transaction). The page has already undone a refused write and shown the player why.
  bool Report(int outcome, const std::string& what, bool stored) {
    if (outcome == kSaved) {
      if (stored) NoteSaved();
      return true;
    }
    NoteFailure(outcome == kFull ? SaveFailure::kDiskFull : SaveFailure::kDiskError,
                "could not write " + what + " in the browser's storage" +
                    (outcome == kFull ? ": it is full" : ""));
    return false;
  }
};

}  // namespace

std::unique_ptr<KeyValueStore> OpenWebStore(const std::string& saveName) {
  // The page chose and opened the save named on its address before starting us, with the same
  // name it passed as --save; there is nothing left to open here.
  (void)saveName;
  if (!dd_save_present()) return nullptr;
  return std::make_unique<WebStore>();
}

}  // namespace dd::web
