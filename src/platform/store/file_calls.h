#pragma once

#include <sys/types.h>

namespace dd {

// The system calls the store makes on the files it moves and copies itself (SQLite makes its
// own). They go through this table so that a test can fail any one of them as a sick disk would.
struct FileCalls {
  int (*open)(const char* path, int flags, mode_t mode);
  ssize_t (*read)(int fd, void* data, size_t size);
  ssize_t (*write)(int fd, const void* data, size_t size);
  int (*fsync)(int fd);
  int (*rename)(const char* from, const char* to);
};

FileCalls& StoreFileCalls();

}  // namespace dd
