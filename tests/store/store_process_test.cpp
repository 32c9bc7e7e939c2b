/*
 * Checks the store across processes: values after a kill, a second copy of the game being refused,
 * two copies starting at once, and a write that fails. Child processes are forked and report
 * through pipes or exit codes. They leave by _exit or by a kill, so their stores are not closed in
 * order and the test framework does not run on in them. The parent waits for each child to be gone
 * before it opens the same save, since a live child would still hold it.
 */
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
    // On failure pid_ stays -1, so Ready() is false and the destructor has nothing to kill.
    if (pipe(fds) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      close(fds[0]);
      std::string error;
      // Opened after the fork, because a SQLite connection must not be carried across one.
      auto store = SettingsStore::Open(path, &error);
      if (store) work(*store);
      const char ready = store ? 'y' : 'n';
      if (write(fds[1], &ready, 1) != 1) _exit(3);
      // The store is still in scope here, so the child keeps the save in use until it is killed.
      for (;;) pause();
    }
    // With the parent's write end closed, the read below ends with 0 bytes if the child dies
    // early, instead of waiting forever.
    close(fds[1]);
    char ready = 0;
    ready_ = read(fds[0], &ready, 1) == 1 && ready == 'y';
    close(fds[0]);
  }
  ~HoldingChild() { Kill(); }

  bool Ready() const { return pid_ > 0 && ready_; }
  // May be called more than once, as by a test and then by the destructor. Waiting for the child
  // makes sure that it is gone, and its file locks with it, before the save is opened again.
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
  // The child reports only after its work is done, so the kill comes after all three sets.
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
  // The second attempt shows that being refused once did not loosen the lock.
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
  // A save in use must not be mistaken for a damaged one and moved aside.
  for (const auto& entry : std::filesystem::directory_iterator(dir_)) {
    EXPECT_EQ(entry.path().string().find("damaged"), std::string::npos) << entry.path();
  }
}

enum class StartPath { kDamaged, kGood, kNew };
struct RaceCase {
  const char* name;
  StartPath path;
};
void PrintTo(const RaceCase& c, std::ostream* out) {
  *out << c.name;
}

class SimultaneousStartTest : public StoreTest, public ::testing::WithParamInterface<RaceCase> {
 protected:
  // Two copies opening the store at the same instant; how many got to play, and what the others
  // said. Each winner holds the store until both have answered.
  int Race(std::vector<std::string>* refusals) {
    // One pipe starts the children, one carries their answers and one lets them leave.
    int go[2], answers[2], release[2];
    if (pipe(go) != 0 || pipe(answers) != 0 || pipe(release) != 0) return -1;
    pid_t children[2];
    for (pid_t& child : children) {
      child = fork();
      // The parent goes on to fork the next child. The child runs the rest of the body and leaves
      // through _exit, so it does not fork children of its own.
      if (child != 0) continue;
      char byte;
      if (read(go[0], &byte, 1) != 1) _exit(3);
      std::string error;
      auto store = SettingsStore::Open(path_, &error, gameKeys_);
      std::string answer = store ? "plays" : error;
      // Every answer is padded or cut to 200 bytes. A pipe write this small is not split or mixed
      // with the other child's, so the parent can read answers of a fixed size.
      answer.resize(200, ' ');
      if (write(answers[1], answer.data(), answer.size()) != 200) _exit(4);
      // Holding the store until here stops the slower child from opening it after the faster one
      // has left, which would count two winners.
      if (read(release[0], &byte, 1) != 1) _exit(5);
      _exit(0);
    }
    // Both are waiting on the same pipe; one write of two bytes lets them go together.
    if (write(go[1], "gg", 2) != 2) return -1;
    int played = 0;
    for (int i = 0; i < 2; ++i) {
      std::string answer(200, ' ');
      if (read(answers[0], answer.data(), 200) != 200) return -1;
      if (answer.rfind("plays", 0) == 0) {
        ++played;
      } else {
        refusals->push_back(answer);
      }
    }
    if (write(release[1], "rr", 2) != 2) return -1;
    // Both children must be gone before the test opens the save itself.
    for (pid_t child : children) waitpid(child, nullptr, 0);
    for (int fd : {go[0], go[1], answers[0], answers[1], release[0], release[1]}) close(fd);
    return played;
  }

  void Prepare(StartPath path) {
    // Each round starts from an empty folder, so files moved aside in an earlier round are not
    // counted again.
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    if (path == StartPath::kNew) return;
    {
      auto store = OpenStore(path_);
      store->SetInt("data_cha00_Lv", 3);
    }
    OpenStore(path_);  // now its last good copy holds the game
    // The main file is overwritten with 8192 bytes that are no database, while the last good copy
    // beside it stays whole.
    if (path == StartPath::kDamaged) WriteFile(path_, std::string(8192, 'Z'));
  }
};

TEST_P(SimultaneousStartTest, ExactlyOneOfTwoCopiesPlays) {
  gameKeys_ = {"data_cha00_Lv"};
  // Replaces the fixture's sink, so log lines from the many rounds are dropped.
  SetLogSink([](LogLevel, const std::string&) {});
  // The outcome depends on timing, so one round would prove little.
  for (int round = 0; round < 50; ++round) {
    Prepare(GetParam().path);
    std::vector<std::string> refusals;
    ASSERT_EQ(Race(&refusals), 1) << "round " << round;
    ASSERT_EQ(refusals.size(), 1u);
    EXPECT_THAT(refusals[0], HasSubstr("in use by another copy of Dice Delve")) << round;
    // The loser moved nothing aside: the winner's recovery is the only one.
    int aside = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir_)) {
      // A -wal file moved aside together with its database is left out, so one recovery counts as
      // 1.
      aside += entry.path().filename().string().find("damaged-") != std::string::npos &&
               entry.path().extension() != ".db-wal";
    }
    EXPECT_EQ(aside, GetParam().path == StartPath::kDamaged ? 1 : 0) << "round " << round;
    auto store = OpenStore(path_);
    ASSERT_TRUE(store);
    // A level of 3 after damage shows that the winner brought the game back from the last good
    // copy. A new save has no such key and reads 0.
    EXPECT_EQ(store->GetInt("data_cha00_Lv"), GetParam().path == StartPath::kNew ? 0 : 3);
  }
}

INSTANTIATE_TEST_SUITE_P(Paths, SimultaneousStartTest,
                         ::testing::Values(RaceCase{"Damaged", StartPath::kDamaged},
                                           RaceCase{"Good", StartPath::kGood},
                                           RaceCase{"New", StartPath::kNew}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StoreTest, AFailedWriteIsLoggedAndTheStoreGoesOn) {
  // A full disk, imitated by a file size limit in a child process.
  { auto store = OpenStore(path_); }
  const pid_t pid = fork();
  if (pid == 0) {
    // Going over the limit would otherwise kill the child; with the signal ignored, the write
    // fails with an error the store can handle.
    signal(SIGXFSZ, SIG_IGN);
    auto store = SettingsStore::Open(path_, nullptr);
    if (!store) _exit(10);
    store->SetInt("before", 1);
    // The limit is 64 KiB per file and the text below is 1 MiB, so it can't fit. It is set in the
    // child only, after the store is open, and doesn't touch the parent.
    const rlimit limit{64 * 1024, 64 * 1024};
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(11);
    Lines().clear();
    store->SetString("big", std::string(1 << 20, 'x'));
    // The log line has to name the key that was lost. Each check has its own exit code, so the
    // parent's failure message tells which one failed.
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
  // The failed text left no part of itself behind, so the key reads as one that was not set.
  EXPECT_EQ(store->GetString("big"), "");
}

}  // namespace
}  // namespace dd
