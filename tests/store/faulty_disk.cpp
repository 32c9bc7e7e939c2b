/*
 * Puts a thin layer between SQLite and the ordinary unix VFS and makes it the default, so that
 * connections opened without naming a VFS go through it. Open wraps each real file in a shim, and
 * the file methods pass calls on to the real file. Write and Sync also count themselves and may
 * kill the process, and Write may refuse growth once the room is used up. The settings and the
 * counter are globals shared by all open files, so only one FaultyDisk can be in place at a time.
 */
#include "store/faulty_disk.h"

#include <signal.h>
#include <sqlite3.h>

#include <cstring>

namespace dd::testing {
namespace {

// The defaults inject nothing: a negative room means no limit, and a killAt of 0 means no kill.
struct Faults {
  std::int64_t room = -1;
  int killAt = 0;
  int writes = 0;
};
Faults g_faults;
sqlite3_vfs* g_real = nullptr;
sqlite3_vfs g_vfs;
sqlite3_io_methods g_methods;

// base has to come first, since SQLite holds a pointer to it that is cast back to File. The real
// file's own structure lies directly behind this one in the same allocation.
struct File {
  sqlite3_file base;
  sqlite3_file* real;
};

sqlite3_file* Real(sqlite3_file* file) {
  return reinterpret_cast<File*>(file)->real;
}

void CountWrite() {
  ++g_faults.writes;
  // The signal comes before the call is passed on, so with killAt 3 two writes or syncs reach the
  // real disk and the third does not.
  if (g_faults.killAt > 0 && g_faults.writes == g_faults.killAt) raise(SIGKILL);
}

int Close(sqlite3_file* f) {
  return Real(f)->pMethods->xClose(Real(f));
}
int Read(sqlite3_file* f, void* data, int n, sqlite3_int64 at) {
  return Real(f)->pMethods->xRead(Real(f), data, n, at);
}
// Only growth uses up room. With 8192 bytes of room and a 4096-byte file, writing 4096 bytes at
// offset 4096 leaves 4096, and rewriting offset 0 costs nothing. A refused write has already been
// counted and leaves the file as it was.
int Write(sqlite3_file* f, const void* data, int n, sqlite3_int64 at) {
  CountWrite();
  if (g_faults.room >= 0) {
    sqlite3_int64 size = 0;
    if (Real(f)->pMethods->xFileSize(Real(f), &size) != SQLITE_OK) return SQLITE_IOERR_FSTAT;
    const sqlite3_int64 growth = at + n > size ? at + n - size : 0;
    if (growth > g_faults.room) return SQLITE_FULL;
    g_faults.room -= growth;
  }
  return Real(f)->pMethods->xWrite(Real(f), data, n, at);
}
// Not counted as a write, and the bytes cut off are not given back to the room.
int Truncate(sqlite3_file* f, sqlite3_int64 size) {
  return Real(f)->pMethods->xTruncate(Real(f), size);
}
// A sync counts as a step of its own, so a kill can fall between a write and the sync that follows
// it.
int Sync(sqlite3_file* f, int flags) {
  CountWrite();
  return Real(f)->pMethods->xSync(Real(f), flags);
}
int FileSize(sqlite3_file* f, sqlite3_int64* size) {
  return Real(f)->pMethods->xFileSize(Real(f), size);
}
int Lock(sqlite3_file* f, int level) {
  return Real(f)->pMethods->xLock(Real(f), level);
}
int Unlock(sqlite3_file* f, int level) {
  return Real(f)->pMethods->xUnlock(Real(f), level);
}
int CheckReservedLock(sqlite3_file* f, int* out) {
  return Real(f)->pMethods->xCheckReservedLock(Real(f), out);
}
int FileControl(sqlite3_file* f, int op, void* arg) {
  return Real(f)->pMethods->xFileControl(Real(f), op, arg);
}
int SectorSize(sqlite3_file* f) {
  return Real(f)->pMethods->xSectorSize(Real(f));
}
int DeviceCharacteristics(sqlite3_file* f) {
  return Real(f)->pMethods->xDeviceCharacteristics(Real(f));
}
// The shared memory of the WAL index goes straight to the real disk, and neither the room nor the
// counter sees it.
int ShmMap(sqlite3_file* f, int page, int size, int extend, void volatile** out) {
  return Real(f)->pMethods->xShmMap(Real(f), page, size, extend, out);
}
int ShmLock(sqlite3_file* f, int offset, int n, int flags) {
  return Real(f)->pMethods->xShmLock(Real(f), offset, n, flags);
}
void ShmBarrier(sqlite3_file* f) {
  Real(f)->pMethods->xShmBarrier(Real(f));
}
int ShmUnmap(sqlite3_file* f, int deleteFlag) {
  return Real(f)->pMethods->xShmUnmap(Real(f), deleteFlag);
}
int Fetch(sqlite3_file* f, sqlite3_int64 at, int n, void** out) {
  // No memory-mapped reads: every byte goes through Read and Write.
  (void)f, (void)at, (void)n;
  *out = nullptr;
  // Success with a null pointer makes SQLite fall back to xRead.
  return SQLITE_OK;
}
int Unfetch(sqlite3_file*, sqlite3_int64, void*) {
  return SQLITE_OK;
}

int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
  File* shim = reinterpret_cast<File*>(file);
  // This space exists because szOsFile asks SQLite for room for both structures.
  shim->real = reinterpret_cast<sqlite3_file*>(shim + 1);
  const int rc = g_real->xOpen(g_real, name, shim->real, flags, outFlags);
  // SQLite calls xClose only when pMethods is set, and the real file is then closed through it.
  file->pMethods = shim->real->pMethods ? &g_methods : nullptr;
  return rc;
}

// The real VFS is handed itself here, not the wrapper SQLite passed in; the same holds for the
// other calls that take a VFS.
int Delete(sqlite3_vfs*, const char* name, int syncDir) {
  return g_real->xDelete(g_real, name, syncDir);
}
int Access(sqlite3_vfs*, const char* name, int flags, int* out) {
  return g_real->xAccess(g_real, name, flags, out);
}
int FullPathname(sqlite3_vfs*, const char* name, int n, char* out) {
  return g_real->xFullPathname(g_real, name, n, out);
}

}  // namespace

FaultyDisk::FaultyDisk() {
  g_faults = Faults{};
  g_real = sqlite3_vfs_find("unix");
  // Version 3 tells SQLite that the table goes as far as the Shm methods and Fetch and Unfetch.
  // The entries are positional, so their order must match SQLite's structure.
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
  // The copy needs a name of its own, or a lookup of "unix" could find the wrapper.
  g_vfs.zName = "faulty-disk";
  g_vfs.szOsFile = static_cast<int>(sizeof(File)) + g_real->szOsFile;
  g_vfs.xOpen = Open;
  g_vfs.xDelete = Delete;
  g_vfs.xAccess = Access;
  g_vfs.xFullPathname = FullPathname;
  g_vfs.pNext = nullptr;
  // The 1 makes it the default. Files that are already open keep the methods they were opened
  // with.
  sqlite3_vfs_register(&g_vfs, 1);
}

FaultyDisk::~FaultyDisk() {
  sqlite3_vfs_unregister(&g_vfs);
  // Registering a VFS that is already known is allowed, and here it makes the unix one the default
  // again.
  sqlite3_vfs_register(g_real, 1);
}

void FaultyDisk::SetRoom(std::int64_t bytes) {
  g_faults.room = bytes;
}
void FaultyDisk::KillAtWrite(int n) {
  g_faults.killAt = n;
  // Restarting the counter makes n count from this call, so writes made while opening the store
  // don't shift the kill.
  g_faults.writes = 0;
}
int FaultyDisk::Writes() const {
  return g_faults.writes;
}
void FaultyDisk::ResetCount() {
  g_faults.writes = 0;
}

}  // namespace dd::testing
