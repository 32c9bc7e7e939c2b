/*
 * Names, moves and copies a database together with the files beside it. Failures come back as a
 * result value or as false with a message in `error`. MoveDatabaseAside takes its target from
 * FreeAsideName, which adds a tag and DateStamp and tries names until AnyCompanionExists finds
 * none taken. Both walk the same suffix list, so a name counts as free only when no file of the
 * set would land on an existing one.
 */
#include "platform/store/store_files.h"

#include <ctime>
#include <filesystem>
#include <system_error>

namespace dd {

namespace fs = std::filesystem;

const std::vector<std::string>& DatabaseCompanionSuffixes() {
  // The empty suffix stands for the database itself and comes first, so it is also the first to be
  // renamed.
  static const std::vector<std::string> kSuffixes = {"", "-wal", "-shm", "-journal"};
  return kSuffixes;
}

bool FileExists(const std::string& path) {
  std::error_code ec;
  // The status of a link itself is read, so a link whose target is gone still counts as taking the
  // name.
  return fs::symlink_status(path, ec).type() != fs::file_type::not_found && !ec;
}

std::string ShortFileReason(const std::string& dbPath) {
  // The smallest page SQLite writes.
  constexpr std::uintmax_t kSmallestStore = 512;
  std::error_code ec;
  if (!fs::is_regular_file(dbPath, ec)) return "";
  const std::uintmax_t size = fs::file_size(dbPath, ec);
  // 511 bytes gives a reason and 512 gives none; a size that cannot be read gives none either.
  if (ec || size >= kSmallestStore) return "";
  return "it is only " + std::to_string(size) + (size == 1 ? " byte" : " bytes") + " long";
}

bool MakeParentFolders(const std::string& path, std::string* error) {
  const fs::path parent = fs::path(path).parent_path();
  // A bare file name lies in the current folder, so there is nothing to create.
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
  // The stamp is read once, so retries keep it and only add "-2", then "-3".
  const std::string stem = dbPath + "." + tag + "-" + DateStamp();
  std::string name = stem;
  for (int n = 2; AnyCompanionExists(name); ++n) name = stem + "-" + std::to_string(n);
  return name;
}

}  // namespace

bool MoveDatabaseAside(const std::string& dbPath, const std::string& tag, std::string* movedTo,
                       std::string* error) {
  const std::string target = FreeAsideName(dbPath, tag);
  std::vector<std::string> moved;
  for (const std::string& suffix : DatabaseCompanionSuffixes()) {
    if (!FileExists(dbPath + suffix)) continue;
    std::error_code ec;
    fs::rename(dbPath + suffix, target + suffix, ec);
    if (ec) {
      *error = "cannot move " + dbPath + suffix + " aside: " + ec.message();
      // Puts back what was already renamed, so the set is not left split between two names; errors
      // here are ignored and the first one is reported.
      for (const std::string& back : moved) {
        std::error_code ignored;
        fs::rename(target + back, dbPath + back, ignored);
      }
      return false;
    }
    moved.push_back(suffix);
  }
  *movedTo = target;
  return true;
}

bool CopyFileReplacing(const std::string& from, const std::string& to, std::string* error) {
  const std::string temp = to + ".copying";
  std::error_code ec;
  fs::copy_file(from, temp, fs::copy_options::overwrite_existing, ec);
  // The rename runs only after a full copy, so a failed copy leaves `to` with its old content.
  if (!ec) fs::rename(temp, to, ec);
  if (ec) {
    *error = "cannot copy " + from + " to " + to + ": " + ec.message();
    std::error_code ignored;
    fs::remove(temp, ignored);
    return false;
  }
  return true;
}

}  // namespace dd
