// The game's side of the browser save, alone: each export runs one KeyValueStore call through
// web_store.cpp, so a test can hold what C++ reads against what the page stored.

#include <emscripten/emscripten.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/web/web_store.h"

namespace {

std::unique_ptr<dd::KeyValueStore> store;
// Open transactions, the newest last. They are declared after the store they work on, so they are
// destroyed before it.
std::vector<std::unique_ptr<dd::StoreTransaction>> transactions;
std::string text;

// Keeps the string alive after the export returns. The next call overwrites it, so the page must
// copy one result before asking for another.
const char* Keep(std::string value) {
  text = std::move(value);
  return text.c_str();
}

}  // namespace

extern "C" {

// Has to run before the other exports, which use the store unchecked, and with no transaction
// open, since it replaces the store those were built on.
EMSCRIPTEN_KEEPALIVE int probe_open() {
  store = dd::web::OpenWebStore("probe");
  return store != nullptr;
}
EMSCRIPTEN_KEEPALIVE int probe_get_int(const char* key) {
  return store->GetInt(key);
}
EMSCRIPTEN_KEEPALIVE int probe_get_bool(const char* key) {
  return store->GetBool(key);
}
EMSCRIPTEN_KEEPALIVE const char* probe_get_string(const char* key) {
  return Keep(store->GetString(key));
}
EMSCRIPTEN_KEEPALIVE void probe_set_int(const char* key, int value) {
  store->SetInt(key, value);
}
EMSCRIPTEN_KEEPALIVE void probe_set_bool(const char* key, int value) {
  store->SetBool(key, value != 0);
}
EMSCRIPTEN_KEEPALIVE void probe_set_string(const char* key, const char* value) {
  store->SetString(key, value);
}
EMSCRIPTEN_KEEPALIVE void probe_begin() {
  transactions.push_back(std::make_unique<dd::StoreTransaction>(*store));
}
// Needs an open transaction. The newest one is removed whether or not its commit succeeded.
EMSCRIPTEN_KEEPALIVE int probe_commit() {
  const bool saved = transactions.back()->Commit();
  transactions.pop_back();
  return saved;
}
// Destroys the newest transaction without calling Commit.
EMSCRIPTEN_KEEPALIVE void probe_abandon() {
  transactions.pop_back();
}
EMSCRIPTEN_KEEPALIVE int probe_last_failure() {
  return static_cast<int>(store->LastFailure());
}
EMSCRIPTEN_KEEPALIVE const char* probe_take_notice() {
  return Keep(store->TakeFailureNotice());
}
}

int main() {
  return 0;
}
