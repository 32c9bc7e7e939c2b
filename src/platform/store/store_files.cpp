/*
 * Moves, copies and syncs a database together with the companions SQLite keeps beside it, so that
 * the set stays paired under one name. A move aside picks a free dated name, renames the parts one
 * after another and then syncs the folder; if a step fails, the parts already moved are renamed
 * back. Most failures leave a sentence in `error`; putting a set back reports just false.
 */
#include "platform/store/store_files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <system_error>

#include "platform/store/file_calls.h"

namespace dd {

namespace fs = std::filesystem;

const std::vector<std::string>& DatabaseCompanionSuffixes() {
  // The empty suffix is the database itself and comes first, so a loop over this list covers the
  // whole set.
  static const std::vector<std::string> kSuffixes = {"", "-wal", "-shm", "-journal"};
  return kSuffixes;
}

bool FileExists(const std::string& path) {
  std::error_code ec;
  // Looks at the name itself without following a link, so a dangling link counts as existing. A
  // path that cannot be examined, for lack of permission say, counts as absent.
  return fs::symlink_status(path, ec).type() != fs::file_type::not_found && !ec;
}

std::string ShortFileReason(const std::string& dbPath) {
  // The smallest page SQLite writes.
  constexpr std::uintmax_t kSmallestStore = 512;
  std::error_code ec;
  if (!fs::is_regular_file(dbPath, ec)) return "";
  // Measures the database file alone, not its -wal: 511 bytes gives a reason, 512 gives none, and
  // 0 gives "it is only 0 bytes long".
  const std::uintmax_t size = fs::file_size(dbPath, ec);
  if (ec || size >= kSmallestStore) return "";
  return "it is only " + std::to_string(size) + (size == 1 ? " byte" : " bytes") + " long";
}

bool MakeParentFolders(const std::string& path, std::string* error) {
  const fs::path parent = fs::path(path).parent_path();
  if (parent.empty()) return true;
  std::error_code ec;
  if (fs::is_directory(parent, ec)) return true;
  fs::create_directories(parent, ec);
  if (ec) {
    *error = "cannot create the folder " + parent.string() + ": " + ec.message();
    return false;
  }
  return true;
}

std::string DateStamp() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
  return text;
}

namespace {

bool AnyCompanionExists(const std::string& base) {
  for (const std::string& suffix : DatabaseCompanionSuffixes()) {
    if (FileExists(base + suffix)) return true;
  }
  return false;
}

std::string FreeAsideName(const std::string& dbPath, const std::string& tag) {
  const std::string stem = dbPath + "." + tag + "-" + DateStamp();
  std::string name = stem;
  // A name is free when none of its four files exists: a stray -wal under it would otherwise be
  // paired with the database moved there. Two moves within one second get the stem, then the stem
  // with -2.
  for (int n = 2; AnyCompanionExists(name); ++n) name = stem + "-" + std::to_string(n);
  return name;
}

std::string FolderOf(const std::string& path) {
  const fs::path parent = fs::path(path).parent_path();
  return parent.empty() ? "." : parent.string();
}

std::string Why(const std::string& what, int cause) {
  return what + ": " + std::strerror(cause);
}

// Opens `path` with `flags` only to sync it.
bool OpenAndSync(const std::string& path, int flags, const std::string& name, std::string* error) {
  const FileCalls& calls = StoreFileCalls();
  const int fd = calls.open(path.c_str(), flags | O_RDONLY | O_CLOEXEC, 0);
  const bool ok = fd >= 0 && calls.fsync(fd) == 0;
  // Kept before close, which may overwrite errno.
  const int cause = errno;
  if (fd >= 0) close(fd);
  if (!ok) *error = Why("cannot sync " + name, cause);
  return ok;
}

}  // namespace

bool SyncFolderOf(const std::string& path, std::string* error) {
  const std::string folder = FolderOf(path);
  return OpenAndSync(folder, O_DIRECTORY, "the folder " + folder, error);
}

bool SyncFile(const std::string& path, std::string* error) {
  return OpenAndSync(path, O_NOFOLLOW, path, error);
}

bool RenameDurably(const std::string& from, const std::string& to, std::string* error) {
  if (StoreFileCalls().rename(from.c_str(), to.c_str()) != 0) {
    *error = Why("cannot rename " + from + " to " + to, errno);
    return false;
  }
  // A false from here comes after the rename went through, so failure does not prove that `from`
  // is still in place.
  return SyncFolderOf(to, error);
}

bool MoveDatabaseAside(const std::string& dbPath, const std::string& tag, std::string* movedTo,
                       std::string* error) {
  const std::string target = FreeAsideName(dbPath, tag);
  std::vector<std::string> moved;
  for (const std::string& suffix : DatabaseCompanionSuffixes()) {
    if (!FileExists(dbPath + suffix)) continue;
    if (StoreFileCalls().rename((dbPath + suffix).c_str(), (target + suffix).c_str()) != 0) {
      *error = Why("cannot move " + dbPath + suffix + " aside", errno);
      for (const std::string& back : moved) {
        std::rename((target + back).c_str(), (dbPath + back).c_str());
      }
      return false;
    }
    // Noted after its rename succeeded, so an undo touches just the parts that moved.
    moved.push_back(suffix);
  }
  // A move that a power cut could undo would bring the damaged file back.
  if (!SyncFolderOf(dbPath, error)) {
    for (const std::string& back : moved) {
      std::rename((target + back).c_str(), (dbPath + back).c_str());
    }
    return false;
  }
  *movedTo = target;
  return true;
}

bool PutDatabaseBack(const std::string& movedTo, const std::string& dbPath) {
  bool ok = true;
  for (const std::string& suffix : DatabaseCompanionSuffixes()) {
    if (!FileExists(movedTo + suffix)) continue;
    // The rename stands before `&& ok`, so one part that fails does not keep the later ones from
    // being tried.
    ok = std::rename((movedTo + suffix).c_str(), (dbPath + suffix).c_str()) == 0 && ok;
  }
  std::string ignored;
  return SyncFolderOf(dbPath, &ignored) && ok;
}

bool CopyFileDurably(const std::string& from, const std::string& to, std::string* error) {
  const FileCalls& calls = StoreFileCalls();
  // Whatever stands at `to` (a link planted there, say) is replaced, never written through.
  if (unlink(to.c_str()) != 0 && errno != ENOENT) {
    *error = Why("cannot replace " + to, errno);
    return false;
  }
  const int in = calls.open(from.c_str(), O_RDONLY | O_CLOEXEC, 0);
  if (in < 0) {
    *error = Why("cannot read " + from, errno);
    return false;
  }
  const int out =
      calls.open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
  bool ok = out >= 0;
  std::string what = "cannot create " + to;
  char buffer[64 * 1024];
  while (ok) {
    const ssize_t got = calls.read(in, buffer, sizeof buffer);
    if (got == 0) break;
    ok = got > 0;
    what = "cannot read " + from;
    // A write may take less than it was given: if 40 KiB of a 64 KiB block go out, the next turn
    // offers the remaining 24 KiB.
    for (ssize_t done = 0; ok && done < got;) {
      const ssize_t wrote = calls.write(out, buffer + done, static_cast<size_t>(got - done));
      ok = wrote > 0;
      what = "cannot write " + to;
      done += wrote > 0 ? wrote : 0;
    }
  }
  if (ok) {
    // Covers the contents; the folder entry of `to` is not synced here.
    ok = calls.fsync(out) == 0;
    what = "cannot sync " + to;
  }
  const int cause = errno;
  close(in);
  if (out >= 0) close(out);
  if (!ok) {
    *error = Why(what, cause);
    // Skipped when the open failed, as whatever stands at `to` then is not this copy.
    if (out >= 0) unlink(to.c_str());
  }
  return ok;
}

}  // namespace dd
