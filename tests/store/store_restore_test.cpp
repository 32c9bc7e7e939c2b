// Putting the last good copy in place of a damaged save: every step is synced before the next,
// and a step that fails leaves every file as it was, so the last good copy is never lost.

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <map>

#include "platform/store/file_calls.h"
#include "store/played_store.h"

namespace dd {
namespace {

using ::testing::HasSubstr;

// The store's own file calls, logged by file name, with the `failAt`th one failing with `error`.
class SickDisk {
 public:
  SickDisk() : saved_(StoreFileCalls()) {
    state_ = State{};
    StoreFileCalls() = FileCalls{Open, Read, Write, Sync, Rename};
  }
  ~SickDisk() { StoreFileCalls() = saved_; }
  SickDisk(const SickDisk&) = delete;
  SickDisk& operator=(const SickDisk&) = delete;

  void FailAt(int call, int error) {
    state_.failAt = call;
    state_.error = error;
  }
  int Calls() const { return state_.calls; }
  const std::vector<std::string>& Log() const { return state_.log; }

 private:
  static inline struct State {
    int failAt;
    int error;
    int calls;
    std::map<int, std::string> names;
    std::vector<std::string> log;
  } state_{};

  static std::string Base(const std::string& path) {
    return std::filesystem::path(path).filename().string();
  }
  // Counts the call and says whether it is the one to fail.
  static bool Fails(const std::string& what) {
    state_.log.push_back(what);
    if (++state_.calls != state_.failAt) return false;
    state_.log.back() += " FAILED";
    errno = state_.error;
    return true;
  }
  static int Open(const char* path, int flags, mode_t mode) {
    if (Fails("open " + Base(path))) return -1;
    const int fd = ::open(path, flags, mode);
    if (fd >= 0) state_.names[fd] = Base(path);
    return fd;
  }
  static ssize_t Read(int fd, void* data, size_t size) { return ::read(fd, data, size); }
  static ssize_t Write(int fd, const void* data, size_t size) {
    return Fails("write " + state_.names[fd]) ? -1 : ::write(fd, data, size);
  }
  static int Sync(int fd) { return Fails("sync " + state_.names[fd]) ? -1 : ::fsync(fd); }
  static int Rename(const char* from, const char* to) {
    return Fails("rename " + Base(from) + " > " + Base(to)) ? -1 : ::rename(from, to);
  }

  FileCalls saved_;
};

class RestoreTest : public PlayedStoreTest {
 protected:
  void Damage() {
    WriteFile(path_, std::string(8192, 'z'));
    std::filesystem::remove(path_ + "-wal");
  }
  // Every file in the folder, by name, with its bytes.
  std::map<std::string, std::string> Folder() const {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(dir_)) {
      files[entry.path().filename().string()] = ReadFile(entry.path().string());
    }
    return files;
  }
  // Two starts of the game, the first with a hub visit that sets up a store holding no game.
  void TwoStarts() {
    {
      auto store = OpenStore(path_);
      ASSERT_TRUE(store);
      if (!store->Holds("data_cha00_Lv")) {
        store->SetInt("data_cha00_Lv", 1);
        store->SetInt("data_Money", 0);
      }
    }
    auto store = OpenStore(path_);
    ASSERT_TRUE(store);
    EXPECT_EQ(store->GetInt("data_Money"), 300);
  }
};

TEST_F(RestoreTest, TheCopyIsSyncedBeforeItsRenameAndEveryMoveIsFollowedByAFolderSync) {
  Damage();
  SickDisk disk;
  {
    auto store = OpenStore(path_);
    ASSERT_TRUE(store);
    EXPECT_EQ(store->GetInt("data_Money"), 300);
  }
  std::vector<std::string> restore;
  for (const std::string& call : disk.Log()) {
    if (call.rfind("write", 0) != 0 && call.rfind("open", 0) != 0) restore.push_back(call);
  }
  // The damaged set goes aside, the synced copy takes its name, and the last good copy is made
  // anew from it, each move made durable by a sync of the folder.
  ASSERT_GE(restore.size(), 7u);
  EXPECT_EQ(restore[0], "sync settings.db.copying");
  EXPECT_THAT(restore[1], ::testing::MatchesRegex("rename settings.db > settings.db.damaged-.*"));
  const std::string folder = "sync " + std::filesystem::path(dir_).filename().string();
  EXPECT_EQ(restore[2], folder);
  EXPECT_EQ(restore[3], "rename settings.db.copying > settings.db");
  EXPECT_EQ(restore[4], folder);
  EXPECT_EQ(restore[5], "sync settings.db.last-good.writing");
  EXPECT_EQ(restore[6], "rename settings.db.last-good.writing > settings.db.last-good");
}

TEST_F(RestoreTest, AFailureAtAnyStepLosesNeitherTheSaveNorItsLastGoodCopy) {
  int failedStarts = 0;
  int points = 0;
  for (const int error : {EIO, ENOSPC}) {
    for (int call = 1;; ++call) {
      SCOPED_TRACE(std::string(error == EIO ? "EIO" : "ENOSPC") + " at call " +
                   std::to_string(call));
      Damage();
      for (const std::string& aside : FilesAside(dir_)) {
        for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(aside + suffix);
      }
      const auto before = Folder();
      std::string why;
      bool opened = false;
      int calls = 0;
      {
        SickDisk disk;
        disk.FailAt(call, error);
        auto store = SettingsStore::Open(path_, &why, gameKeys_);
        opened = store != nullptr;
        calls = disk.Calls();
        if (opened) {
          EXPECT_EQ(store->GetInt("data_Money"), 300);
        }
      }
      if (call > calls) break;  // every call of a restore has failed once
      ++points;
      if (!opened) {
        ++failedStarts;
        EXPECT_THAT(why, HasSubstr("nothing was changed"));
        EXPECT_EQ(Folder(), before);
      }
      TwoStarts();
      ExpectLastGoodStillPlayed();
      if (HasFailure()) return;
    }
  }
  // Failures in the restore stop the start; failures in refreshing the last good copy after it
  // do not.
  EXPECT_GT(failedStarts, 0);
  EXPECT_LT(failedStarts, points);
}

}  // namespace
}  // namespace dd
