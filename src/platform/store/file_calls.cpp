/*
 * Hands out one mutable, process-wide table, first filled with the real system calls.
 */
#include "platform/store/file_calls.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

namespace dd {
namespace {

// open is variadic, so the table's pointer needs this wrapper.
int OpenFile(const char* path, int flags, mode_t mode) {
  return ::open(path, flags, mode);
}

}  // namespace

FileCalls& StoreFileCalls() {
  static FileCalls calls{OpenFile, ::read, ::write, ::fsync, ::rename};
  return calls;
}

}  // namespace dd
