/*
 * Runs a player action on a save whose disk has a set amount of room left and checks that the rows
 * afterwards are those from before the action or those from after it, and that the action's own
 * report agrees. Each round puts the seed in place again, opens the store with room to spare,
 * shrinks the room, runs the action, closes the store and lifts the limit before reading the rows.
 * The limit comes from a mounted tmpfs filled by a file, or from a FaultyDisk that counts growth
 * under SQLite.
 */
#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <iostream>

#include "store/action_fixture.h"
#include "support/faulty_disk.h"

namespace dd {
namespace {

constexpr long kStep = 4 * 1024;
// Both ends are tried, so the sweep makes 40 / 4 + 1 = 11 rounds.
constexpr long kMostFree = 40 * 1024;

// A real small file system: a tmpfs mounted for the test, filled to leave just so much room.
class SmallDisk {
 public:
  explicit SmallDisk(const std::string& where) : where_(where) {
    std::filesystem::create_directories(where_);
    if (mount("tmpfs", where_.c_str(), "tmpfs", 0, "size=2m,mode=0700") != 0) {
      // Kept as text, so that the test can skip where mounting is not allowed.
      why_ = std::string("cannot mount a tmpfs here (") + std::strerror(errno) +
             "): the test needs to run as root";
      return;
    }
    mounted_ = true;
  }
  ~SmallDisk() {
    // A lazy unmount works even while a file in the folder is still open; a mount that failed
    // leaves nothing to undo.
    if (mounted_) umount2(where_.c_str(), MNT_DETACH);
  }
  bool Ready() const { return mounted_; }
  const std::string& WhyNot() const { return why_; }

  // Fills every free byte with one file, then gives `bytes` of them back.
  bool LeaveFree(long bytes) {
    const std::string filler = where_ + "/filler";
    const int fd = open(filler.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (fd < 0) return false;
    const std::string chunk(kStep, 'f');
    long size = 0;
    // A short or failed write ends the loop, so size counts whole chunks: after 500 of them it is
    // 2048000, and giving back 8192 cuts the file to 2039808.
    while (write(fd, chunk.data(), chunk.size()) == static_cast<ssize_t>(chunk.size())) {
      size += kStep;
    }
    // errno has to be read before close can change it.
    const bool ok = errno == ENOSPC && ftruncate(fd, size - bytes) == 0;
    close(fd);
    return ok;
  }
  void MakeRoom() { std::filesystem::remove(where_ + "/filler"); }

 private:
  std::string where_;
  std::string why_;
  bool mounted_ = false;
};

enum class Disk { kTmpfs, kCountingSqliteDisk };
struct FullCase {
  Disk disk;
  const char* action;
};
void PrintTo(const FullCase& c, std::ostream* out) {
  *out << c.action << (c.disk == Disk::kTmpfs ? " on a tmpfs" : " on a counted disk");
}

class ActionFullDiskTest : public ActionTest, public ::testing::WithParamInterface<FullCase> {};

TEST_P(ActionFullDiskTest, AtEveryFreeSpaceTheActionIsSavedWholeOrNotAtAllAndSaysSo) {
  const FullCase& c = GetParam();
  const testing::PlayerAction& action = testing::PlayerActionNamed(c.action);
  const std::string diskFolder = dir_ + "/disk";
  std::unique_ptr<SmallDisk> tmpfs;
  std::unique_ptr<testing::FaultyDisk> counted;
  if (c.disk == Disk::kTmpfs) {
    tmpfs = std::make_unique<SmallDisk>(diskFolder);
    if (!tmpfs->Ready()) GTEST_SKIP() << tmpfs->WhyNot();
  } else {
    std::filesystem::create_directories(diskFolder);
  }
  PrepareSeed(action);
  // A fatal assertion in PrepareSeed ends just that function, so the test has to stop itself.
  if (HasFatalFailure()) return;
  const std::string db = diskFolder + "/settings.db";
  int failed = 0;
  int sizes = 0;
  for (long free = 0; free <= kMostFree; free += kStep, ++sizes) {
    SCOPED_TRACE(std::to_string(free) + " bytes free");
    PlaceSeed(db);
    bool saved = false;
    std::string notice;
    // The counted disk stands under the files SQLite opens while it is in place.
    if (!tmpfs) counted = std::make_unique<testing::FaultyDisk>();
    {
      // Opened before the room shrinks, and closed at the end of this block while it is still
      // short, so the closing writes meet the limit too.
      auto store = OpenStore(db);
      ASSERT_TRUE(store);
      // The disk fills while the game plays, as it does for a player.
      if (tmpfs) {
        ASSERT_TRUE(tmpfs->LeaveFree(free));
      } else {
        counted->SetRoom(free);
      }
      saved = action.run(*store, &notice);
    }
    // Lifted before Rows opens the save, so that reading it back does not itself run out of room.
    if (tmpfs) tmpfs->MakeRoom();
    counted.reset();
    const std::vector<std::string> rows = Rows(db);
    if (saved) {
      EXPECT_EQ(rows, after_);
    } else {
      ++failed;
      EXPECT_EQ(rows, before_);
      EXPECT_EQ(notice, "Could not save: the disk is full.");
    }
  }
  // Too little room for it at first, enough at last.
  EXPECT_GT(failed, 0);
  EXPECT_LT(failed, sizes);
  std::cout << action.name << ": " << sizes << " free sizes, " << failed << " not saved\n";
}

INSTANTIATE_TEST_SUITE_P(Actions, ActionFullDiskTest,
                         ::testing::Values(FullCase{Disk::kTmpfs, "purchase"},
                                           FullCase{Disk::kTmpfs, "level_up"},
                                           FullCase{Disk::kTmpfs, "equip"},
                                           FullCase{Disk::kTmpfs, "boss_win"},
                                           FullCase{Disk::kCountingSqliteDisk, "purchase"},
                                           FullCase{Disk::kCountingSqliteDisk, "level_up"},
                                           FullCase{Disk::kCountingSqliteDisk, "equip"},
                                           FullCase{Disk::kCountingSqliteDisk, "boss_chest"},
                                           FullCase{Disk::kCountingSqliteDisk, "boss_win"}));

}  // namespace
}  // namespace dd
