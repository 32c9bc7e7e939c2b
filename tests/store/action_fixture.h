#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "store/player_actions.h"
#include "store/store_fixture.h"

namespace dd {

// A played game prepared once in a seed file, the store's rows before and after the action run
// in full, and a way to put the seed back in place before each interrupted try.
class ActionTest : public StoreTest {
 protected:
  void PrepareSeed(const testing::PlayerAction& action) {
    gameKeys_ = testing::GameKeys();
    {
      auto store = OpenStore(seed_);
      ASSERT_TRUE(store);
      action.prepare(*store);
    }
    OpenStore(seed_);  // so the last good copy holds the game too
    before_ = Rows(seed_);
    PlaceSeed(path_);
    {
      auto store = OpenStore(path_);
      ASSERT_TRUE(store);
      std::string notice;
      ASSERT_TRUE(action.run(*store, &notice)) << notice;
    }
    after_ = Rows(path_);
    ASSERT_NE(before_, after_) << "the action changes nothing";
  }

  // The seed's files at `dbPath`, and nothing else of an earlier try.
  void PlaceSeed(const std::string& dbPath) {
    for (const char* suffix : {"", "-wal", "-shm", ".last-good"}) {
      std::filesystem::remove(dbPath + suffix);
    }
    std::filesystem::copy_file(seed_, dbPath);
    std::filesystem::copy_file(seed_ + ".last-good", dbPath + ".last-good");
  }

  // What a relaunch finds: the store opened as the game opens it, closed, then read.
  std::vector<std::string> Rows(const std::string& dbPath) {
    { auto store = OpenStore(dbPath); }
    return RawRows(dbPath);
  }

  std::string seed_ = folder_.File("seed.db");
  std::vector<std::string> before_;
  std::vector<std::string> after_;
};

}  // namespace dd
