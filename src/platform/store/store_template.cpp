#include "platform/store/store_template.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/store/file_calls.h"

namespace dd {
namespace {

// The header bytes that name the journal a file is written and read with; 2 is write-ahead log.
constexpr int kWriteVersion = 18;
constexpr int kReadVersion = 19;

}  // namespace

bool WriteEmptyWalDatabase(const std::string& path, std::string* error) {
  // SQLite's own first page of an empty database, so every other header field is its own.
  sqlite3* memory = nullptr;
  sqlite3_int64 size = 0;
  unsigned char* page = nullptr;
  if (sqlite3_open(":memory:", &memory) == SQLITE_OK &&
      sqlite3_exec(memory, "PRAGMA page_size=4096; PRAGMA user_version=1; PRAGMA user_version=0",
                   nullptr, nullptr, nullptr) == SQLITE_OK) {
    page = sqlite3_serialize(memory, "main", &size, 0);
  }
  sqlite3_close(memory);
  if (!page || size <= kReadVersion) {
    sqlite3_free(page);
    *error = "cannot make a new save file";
    return false;
  }
  page[kWriteVersion] = 2;
  page[kReadVersion] = 2;
  const FileCalls& calls = StoreFileCalls();
  const int fd =
      calls.open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
  bool ok = fd >= 0 && calls.write(fd, page, static_cast<size_t>(size)) == size;
  const int cause = errno;
  if (fd >= 0) close(fd);
  sqlite3_free(page);
  if (!ok) {
    *error = "cannot create " + path + ": " + std::strerror(cause);
    if (fd >= 0) unlink(path.c_str());
  }
  return ok;
}

}  // namespace dd
