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
  constexpr int kFlags = O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC;
  int fd = open(lockPath.c_str(), kFlags, 0644);
  // A link in the lock's place would have us create or lock some other file: it goes, and the
  // lock is made anew where it stood.
  if (fd < 0 && errno == ELOOP && unlink(lockPath.c_str()) == 0) {
    fd = open(lockPath.c_str(), kFlags | O_EXCL, 0644);
  }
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
