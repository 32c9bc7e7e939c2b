#pragma once

#include <cstdint>

namespace dd::testing {

// The disk under every SQLite file the process opens from now on, until it is destroyed: the
// ordinary one, except that it can run out of room or kill the process at a chosen write.
class FaultyDisk {
 public:
  FaultyDisk();
  ~FaultyDisk();
  FaultyDisk(const FaultyDisk&) = delete;
  FaultyDisk& operator=(const FaultyDisk&) = delete;

  // Bytes the files may still grow by in all; a write that needs more fails as a full disk
  // would. Negative: no limit.
  void SetRoom(std::int64_t bytes);
  // The process gets SIGKILL just before its `n`th write or sync from now on (counting from 1);
  // 0 never.
  void KillAtWrite(int n);
  // Writes and syncs made since the last KillAtWrite or ResetCount.
  int Writes() const;
  void ResetCount();
};

}  // namespace dd::testing
