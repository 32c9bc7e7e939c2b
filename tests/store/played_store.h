#pragma once

#include <regex>
#include <string>
#include <vector>

#include "store/store_fixture.h"

namespace dd {

// The files aside, by name, that a recovery left in the folder.
inline std::vector<std::string> FilesAside(const std::string& dir) {
  std::vector<std::string> names;
  const std::regex aside(R"(settings\.db\.damaged-\d{8}-\d{6})");
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    if (std::regex_match(entry.path().filename().string(), aside)) {
      names.push_back(entry.path().string());
    }
  }
  return names;
}

// A save with the keys of a played game, opened twice so that its last good copy holds them:
// money 300, warrior level 4.
class PlayedStoreTest : public StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    gameKeys_ = {"data_cha00_Lv", "data_Money"};
    {
      auto store = OpenStore(path_);
      ASSERT_TRUE(store);
      store->SetInt("data_cha00_Lv", 4);
      store->SetInt("data_Money", 300);
    }
    OpenStore(path_);
    Lines().clear();
  }
  void ExpectLastGoodStillPlayed() {
    EXPECT_THAT(RawRows(path_ + ".last-good"),
                ::testing::ElementsAre("data_Money=300:integer", "data_cha00_Lv=4:integer"));
  }
};

}  // namespace dd
