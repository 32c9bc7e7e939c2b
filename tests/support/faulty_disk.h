#pragma once

#include <signal.h>
#include <sqlite3.h>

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

  // Every write fails, as on a disk with no room at all, whatever the files' sizes.
  void FailEveryWrite(bool fail);
  // Every sync fails with an I/O error, as a dying disk's would.
  void FailEverySync(bool fail);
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

// Kept in a header so that the test programs of any folder can stand on it.

namespace faulty_disk_detail {

struct Faults {
  std::int64_t room = -1;
  int killAt = 0;
  int writes = 0;
  bool failEvery = false;
  bool failSyncs = false;
};
inline Faults g_faults;
inline sqlite3_vfs* g_real = nullptr;
inline sqlite3_vfs g_vfs;
inline sqlite3_io_methods g_methods;

struct File {
  sqlite3_file base;
  sqlite3_file* real;
};

inline sqlite3_file* Real(sqlite3_file* file) {
  return reinterpret_cast<File*>(file)->real;
}

inline void CountWrite() {
  ++g_faults.writes;
  if (g_faults.killAt > 0 && g_faults.writes == g_faults.killAt) raise(SIGKILL);
}

inline int Close(sqlite3_file* f) {
  return Real(f)->pMethods->xClose(Real(f));
}
inline int Read(sqlite3_file* f, void* data, int n, sqlite3_int64 at) {
  return Real(f)->pMethods->xRead(Real(f), data, n, at);
}
inline int Write(sqlite3_file* f, const void* data, int n, sqlite3_int64 at) {
  CountWrite();
  if (g_faults.failEvery) return SQLITE_FULL;
  if (g_faults.room >= 0) {
    sqlite3_int64 size = 0;
    if (Real(f)->pMethods->xFileSize(Real(f), &size) != SQLITE_OK) return SQLITE_IOERR_FSTAT;
    const sqlite3_int64 growth = at + n > size ? at + n - size : 0;
    if (growth > g_faults.room) return SQLITE_FULL;
    g_faults.room -= growth;
  }
  return Real(f)->pMethods->xWrite(Real(f), data, n, at);
}
inline int Truncate(sqlite3_file* f, sqlite3_int64 size) {
  return Real(f)->pMethods->xTruncate(Real(f), size);
}
inline int Sync(sqlite3_file* f, int flags) {
  CountWrite();
  if (g_faults.failSyncs) return SQLITE_IOERR_FSYNC;
  return Real(f)->pMethods->xSync(Real(f), flags);
}
inline int FileSize(sqlite3_file* f, sqlite3_int64* size) {
  return Real(f)->pMethods->xFileSize(Real(f), size);
}
inline int Lock(sqlite3_file* f, int level) {
  return Real(f)->pMethods->xLock(Real(f), level);
}
inline int Unlock(sqlite3_file* f, int level) {
  return Real(f)->pMethods->xUnlock(Real(f), level);
}
inline int CheckReservedLock(sqlite3_file* f, int* out) {
  return Real(f)->pMethods->xCheckReservedLock(Real(f), out);
}
inline int FileControl(sqlite3_file* f, int op, void* arg) {
  return Real(f)->pMethods->xFileControl(Real(f), op, arg);
}
inline int SectorSize(sqlite3_file* f) {
  return Real(f)->pMethods->xSectorSize(Real(f));
}
inline int DeviceCharacteristics(sqlite3_file* f) {
  return Real(f)->pMethods->xDeviceCharacteristics(Real(f));
}
inline int ShmMap(sqlite3_file* f, int page, int size, int extend, void volatile** out) {
  return Real(f)->pMethods->xShmMap(Real(f), page, size, extend, out);
}
inline int ShmLock(sqlite3_file* f, int offset, int n, int flags) {
  return Real(f)->pMethods->xShmLock(Real(f), offset, n, flags);
}
inline void ShmBarrier(sqlite3_file* f) {
  Real(f)->pMethods->xShmBarrier(Real(f));
}
inline int ShmUnmap(sqlite3_file* f, int deleteFlag) {
  return Real(f)->pMethods->xShmUnmap(Real(f), deleteFlag);
}
inline int Fetch(sqlite3_file* f, sqlite3_int64 at, int n, void** out) {
  // No memory-mapped reads: every byte goes through Read and Write.
  (void)f, (void)at, (void)n;
  *out = nullptr;
  return SQLITE_OK;
}
inline int Unfetch(sqlite3_file*, sqlite3_int64, void*) {
  return SQLITE_OK;
}

inline int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
  File* shim = reinterpret_cast<File*>(file);
  shim->real = reinterpret_cast<sqlite3_file*>(shim + 1);
  const int rc = g_real->xOpen(g_real, name, shim->real, flags, outFlags);
  // SQLite calls xClose only when pMethods is set, and the real file is then closed through it.
  file->pMethods = shim->real->pMethods ? &g_methods : nullptr;
  return rc;
}

inline int Delete(sqlite3_vfs*, const char* name, int syncDir) {
  return g_real->xDelete(g_real, name, syncDir);
}
inline int Access(sqlite3_vfs*, const char* name, int flags, int* out) {
  return g_real->xAccess(g_real, name, flags, out);
}
inline int FullPathname(sqlite3_vfs*, const char* name, int n, char* out) {
  return g_real->xFullPathname(g_real, name, n, out);
}

}  // namespace faulty_disk_detail

inline FaultyDisk::FaultyDisk() {
  using namespace faulty_disk_detail;
  g_faults = Faults{};
  g_real = sqlite3_vfs_find("unix");
  g_methods = sqlite3_io_methods{3,
                                 Close,
                                 Read,
                                 Write,
                                 Truncate,
                                 Sync,
                                 FileSize,
                                 Lock,
                                 Unlock,
                                 CheckReservedLock,
                                 FileControl,
                                 SectorSize,
                                 DeviceCharacteristics,
                                 ShmMap,
                                 ShmLock,
                                 ShmBarrier,
                                 ShmUnmap,
                                 Fetch,
                                 Unfetch};
  // Everything but opening is the real disk's.
  g_vfs = *g_real;
  g_vfs.zName = "faulty-disk";
  g_vfs.szOsFile = static_cast<int>(sizeof(File)) + g_real->szOsFile;
  g_vfs.xOpen = Open;
  g_vfs.xDelete = Delete;
  g_vfs.xAccess = Access;
  g_vfs.xFullPathname = FullPathname;
  g_vfs.pNext = nullptr;
  sqlite3_vfs_register(&g_vfs, 1);
}

inline FaultyDisk::~FaultyDisk() {
  using namespace faulty_disk_detail;
  sqlite3_vfs_unregister(&g_vfs);
  sqlite3_vfs_register(g_real, 1);
}

inline void FaultyDisk::FailEveryWrite(bool fail) {
  faulty_disk_detail::g_faults.failEvery = fail;
}
inline void FaultyDisk::FailEverySync(bool fail) {
  faulty_disk_detail::g_faults.failSyncs = fail;
}
inline void FaultyDisk::SetRoom(std::int64_t bytes) {
  faulty_disk_detail::g_faults.room = bytes;
}
inline void FaultyDisk::KillAtWrite(int n) {
  faulty_disk_detail::g_faults.killAt = n;
  faulty_disk_detail::g_faults.writes = 0;
}
inline int FaultyDisk::Writes() const {
  return faulty_disk_detail::g_faults.writes;
}
inline void FaultyDisk::ResetCount() {
  faulty_disk_detail::g_faults.writes = 0;
}

}  // namespace dd::testing
