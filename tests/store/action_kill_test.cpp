#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <iostream>

#include "store/action_fixture.h"
#include "support/faulty_disk.h"

namespace dd {
namespace {

class ActionKillTest : public ActionTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(ActionKillTest, AKillAtAnyWriteLeavesTheActionWholeOrNotAtAll) {
  const testing::PlayerAction& action = testing::PlayerActionNamed(GetParam());
  PrepareSeed(action);
  if (HasFatalFailure()) return;
  int kills = 0;
  bool sawBefore = false;
  bool sawAfter = false;
  for (int write = 1;; ++write) {
    PlaceSeed(path_);
    const pid_t child = fork();
    if (child == 0) {
      testing::FaultyDisk disk;
      auto store = SettingsStore::Open(path_, nullptr, gameKeys_);
      if (!store) _exit(10);
      disk.KillAtWrite(write);
      std::string notice;
      action.run(*store, &notice);
      store.reset();  // the close is part of the game's last flush
      _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    if (WIFEXITED(status)) {
      ASSERT_EQ(WEXITSTATUS(status), 0);
      break;  // the action and the close made fewer writes than this
    }
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    ++kills;
    const std::vector<std::string> rows = Rows(path_);
    EXPECT_TRUE(rows == before_ || rows == after_) << "killed at write " << write;
    sawBefore = sawBefore || rows == before_;
    sawAfter = sawAfter || rows == after_;
  }
  // Killed both before and after the commit reached the disk, or the kills proved nothing.
  EXPECT_TRUE(sawBefore);
  EXPECT_TRUE(sawAfter);
  RecordProperty("kills", kills);
  std::cout << action.name << ": " << kills << " kills\n";
}

INSTANTIATE_TEST_SUITE_P(Actions, ActionKillTest,
                         ::testing::Values("purchase", "level_up", "equip", "sale", "run_end",
                                           "boss_chest", "boss_win"));

}  // namespace
}  // namespace dd
