#include "platform/store/store_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace dd {

StoreLock::~StoreLock() {
  // The file stays: removing it would let a copy that opened the old one and one that creates a
  // new one both believe they hold the lock.
  if (fd_ >= 0) close(fd_);
}

LockResult StoreLock::Take(const std::string& dbPath, std::string* error) {
  const std::string lockPath = dbPath + ".lock";
  const int fd = open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) {
    *error = "cannot create " + lockPath + ": " + std::strerror(errno);
    return LockResult::kFailed;
  }
  int rc;
  do {
    rc = flock(fd, LOCK_EX | LOCK_NB);
  } while (rc != 0 && errno == EINTR);
  if (rc != 0) {
    const int cause = errno;
    close(fd);
    if (cause == EWOULDBLOCK) return LockResult::kInUse;
    *error = "cannot lock " + lockPath + ": " + std::strerror(cause);
    return LockResult::kFailed;
  }
  fd_ = fd;
  return LockResult::kHeld;
}

}  // namespace dd
