#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "store/store_fixture.h"

namespace dd {
namespace {

using ::testing::HasSubstr;

// A child process that opens the store, runs `work`, tells the parent and then waits to be killed,
// as a game that is still running (or is killed mid-game) would.
class HoldingChild {
 public:
  template <typename Work>
  HoldingChild(const std::string& path, Work work) {
    int fds[2];
    if (pipe(fds) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      close(fds[0]);
      std::string error;
      auto store = SettingsStore::Open(path, &error);
      if (store) work(*store);
      const char ready = store ? 'y' : 'n';
      if (write(fds[1], &ready, 1) != 1) _exit(3);
      for (;;) pause();
    }
    close(fds[1]);
    char ready = 0;
    ready_ = read(fds[0], &ready, 1) == 1 && ready == 'y';
    close(fds[0]);
  }
  ~HoldingChild() { Kill(); }

  bool Ready() const { return pid_ > 0 && ready_; }
  void Kill() {
    if (pid_ <= 0) return;
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
    pid_ = -1;
  }

 private:
  pid_t pid_ = -1;
  bool ready_ = false;
};

TEST_F(StoreTest, SetsSurviveTheProcessBeingKilledWithoutAFlush) {
  HoldingChild child(path_, [](SettingsStore& store) {
    store.SetInt("data_Money", 777);
    store.SetBool("data_dungeon_lv01_01", true);
    store.SetString("item000_itemName02", "Iron");
  });
  ASSERT_TRUE(child.Ready());
  child.Kill();
  auto store = OpenStore(path_);
  ASSERT_TRUE(store);
  EXPECT_EQ(store->GetInt("data_Money"), 777);
  EXPECT_TRUE(store->GetBool("data_dungeon_lv01_01"));
  EXPECT_EQ(store->GetString("item000_itemName02"), "Iron");
}

TEST_F(StoreTest, ASecondCopyOfTheGameIsTurnedAwayAndChangesNothing) {
  HoldingChild child(path_, [](SettingsStore& store) { store.SetInt("data_Money", 5); });
  ASSERT_TRUE(child.Ready());
  const auto before = ReadFile(path_);
  for (int attempt = 0; attempt < 2; ++attempt) {
    std::string error;
    EXPECT_EQ(SettingsStore::Open(path_, &error), nullptr);
    EXPECT_THAT(error, HasSubstr("in use by another copy of Dice Delve"));
    EXPECT_THAT(error, HasSubstr(path_));
  }
  EXPECT_EQ(ReadFile(path_), before);
  // Also within one process: the lock is per connection, not per process.
  child.Kill();
  auto first = OpenStore(path_);
  ASSERT_TRUE(first);
  std::string error;
  EXPECT_EQ(SettingsStore::Open(path_, &error), nullptr);
  EXPECT_THAT(error, HasSubstr("in use by another copy of Dice Delve"));
  EXPECT_EQ(first->GetInt("data_Money"), 5);
  for (const auto& entry : std::filesystem::directory_iterator(dir_)) {
    EXPECT_EQ(entry.path().string().find("damaged"), std::string::npos) << entry.path();
  }
}

TEST_F(StoreTest, AFailedWriteIsLoggedAndTheStoreGoesOn) {
  // A full disk, imitated by a file size limit in a child process.
  { auto store = OpenStore(path_); }
  const pid_t pid = fork();
  if (pid == 0) {
    signal(SIGXFSZ, SIG_IGN);
    auto store = SettingsStore::Open(path_, nullptr);
    if (!store) _exit(10);
    store->SetInt("before", 1);
    const rlimit limit{64 * 1024, 64 * 1024};
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(11);
    Lines().clear();
    store->SetString("big", std::string(1 << 20, 'x'));
    if (Lines().empty() || Lines()[0].find("big") == std::string::npos) _exit(12);
    if (store->GetInt("before") != 1) _exit(13);
    store->SetInt("after", 2);
    if (store->GetInt("after") != 2) _exit(14);
    _exit(0);
  }
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  ASSERT_TRUE(WIFEXITED(status)) << "the child crashed";
  EXPECT_EQ(WEXITSTATUS(status), 0);
  auto store = OpenStore(path_);
  ASSERT_TRUE(store);
  EXPECT_EQ(store->GetInt("before"), 1);
  EXPECT_EQ(store->GetString("big"), "");
}

}  // namespace
}  // namespace dd
