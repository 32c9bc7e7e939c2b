// The real binary, headless, on a store of its own: what a player's first and later launches do
// to the save file.
#include <sqlite3.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "state/data_keys.h"
#include "support/store_rows.h"
#include "support/temp_folder.h"

namespace dd {
namespace {

struct Outcome {
  // Stays -1 unless the process exits by itself, so a check for status 0 also fails when the
  // binary crashes.
  int status = -1;
  std::string out;
};

// Each test gets its own temporary folder, so the store starts out missing. Launches within one
// test share that store through Store(), which is how a first run and a later run are told apart.
// Rows() reads the file only after the launched process has ended.
class LaunchTest : public ::testing::Test {
 protected:
  // Writes the script to a file, runs the binary through the shell and collects its standard
  // output until the pipe closes. The clock is fixed at 1700000000, so the times in the output can
  // be compared exactly. The options go in unquoted, so one string can carry several arguments,
  // such as "--start RankScene".
  Outcome Launch(const std::string& script, const std::string& options = "") {
    const std::string scriptFile = folder_.File("script.txt");
    std::ofstream(scriptFile) << script;
    const std::string command = std::string("'") + DD_TEST_BINARY +
                                "' --headless --epoch 1700000000 --store '" + Store() +
                                "' --script '" + scriptFile + "' " + options;
    Outcome run;
    FILE* pipe = popen(command.c_str(), "r");
    char buffer[4096];
    while (std::size_t n = fread(buffer, 1, sizeof buffer, pipe)) run.out.append(buffer, n);
    const int raw = pclose(pipe);
    // A process ended by a signal has no exit code, so it is reported as -1 rather than as some
    // misleading number.
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return run;
  }

  std::string Store() const { return folder_.File("settings.db"); }

  // Writes one row as it stands, text or number, as a hand-edited or foreign save might hold it.
  void WriteRow(const std::string& key, const std::string& sqlValue) const {
    sqlite3* db = nullptr;
    // Without the create flag a missing store is not made here, so a launch must have written the
    // file and its table first.
    sqlite3_open_v2(Store().c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
    const std::string sql =
        "INSERT OR REPLACE INTO settings (key, value) VALUES ('" + key + "', " + sqlValue + ")";
    ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sql;
    sqlite3_close(db);
  }

  std::map<std::string, std::string> Rows() const { return testing::StoreRows(Store()); }

  testing::TempFolder folder_{"dice-delve-launch"};
};

bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

TEST_F(LaunchTest, FirstTouchOnAnEmptyStoreLeadsToThePrologueWithTheTitleMusic) {
  const Outcome run = Launch("state\nevents\ntap 160 300\nwait 0.2\nstate\n");
  ASSERT_EQ(run.status, 0) << run.out;
  EXPECT_TRUE(Contains(run.out, "\"scene\":\"LoadingLayer\"")) << run.out;
  EXPECT_TRUE(Contains(run.out, "{\"calls\":[\"music bg_title_opening.mp3\"]}")) << run.out;
  EXPECT_TRUE(Contains(run.out, "\"scene\":\"OpeningScene\",\"transition\":false")) << run.out;
  // Leaving the loading screen saves the sound setting and nothing else; the other first-run keys
  // wait for the hub.
  EXPECT_EQ(Rows(), (std::map<std::string, std::string>{{"data_SoundState", "1"}}));
}

TEST_F(LaunchTest, TheHubsFirstVisitWritesExactlyTheFirstRunKeys) {
  ASSERT_EQ(Launch("wait 0.1\n", "--start RankScene").status, 0);
  std::map<std::string, std::string> expected;
  for (const std::string& key : AllDataKeyNames()) {
    // These keys must have no row at all after the first visit; since the whole maps are compared,
    // an extra row fails the test just as a missing one does.
    const bool neverWritten = key == "data_SelectedCha" || key == "data_GameClearOK" ||
                              key.rfind("data_dungeon_lv", 0) == 0;
    if (neverWritten) continue;
    // Zero is the default, and the tests below replace it by key: a key containing "_Lv" ends as
    // "1", while data_SelectedWaitingCha ends as "-1".
    std::string value = "0";
    if (key == "data_SoundState" || key == "data_cha00_Active") value = "1";
    if (key == "data_SelectedWaitingCha") value = "-1";
    if (Contains(key, "_Lv")) value = "1";  // character and skill levels
    expected[key] = value;
  }
  EXPECT_EQ(Rows(), expected);
}

TEST_F(LaunchTest, ASecondLaunchGoesStraightToTheHubAndWritesNothing) {
  // This launch goes to the hub directly to fill the store; the second one gets no start scene, so
  // the saved rows alone decide where the tap leads.
  ASSERT_EQ(Launch("wait 0.1\n", "--start RankScene").status, 0);
  const auto before = Rows();
  const Outcome run = Launch("tap 160 300\nwait 0.2\nstate\n");
  ASSERT_EQ(run.status, 0);
  EXPECT_TRUE(Contains(run.out, "\"scene\":\"RankScene\",\"transition\":false")) << run.out;
  EXPECT_EQ(Rows(), before);
}

TEST_F(LaunchTest, TheSavedSpeedIsReportedAndAWaitIsStillGameSeconds) {
  const struct {
    const char* stored;  // SQL for the row's value; "" for no row
    int speed;
  } cases[] = {{"", 1}, {"1", 1}, {"2", 2}, {"3", 3}, {"0", 1}, {"7", 1}, {"-2", 1}, {"'fast'", 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    // Emptying the folder keeps a speed row from one case out of the next, which matters for the
    // case that writes none.
    std::filesystem::remove_all(folder_.Path());
    std::filesystem::create_directories(folder_.Path());
    ASSERT_EQ(Launch("wait 0.1\n", "--start RankScene").status, 0);
    if (*c.stored) WriteRow("data_GameSpeed", c.stored);
    // Taken after the odd value is written, so the comparison at the end shows whether the launch
    // corrected or removed it.
    const auto before = Rows();

    const Outcome run = Launch("state\nwait 1\nstate\n", "--start RankScene");
    ASSERT_EQ(run.status, 0) << run.out;
    const std::string speed = "\"speed\":" + std::to_string(c.speed);
    // The whole output is compared: at speed 3 as at speed 1, "wait 1" moves the time from
    // 1700000000 to 1700000001 and the frame count from 0 to 60.
    EXPECT_EQ(run.out,
              "{\"time\":1700000000,\"frame\":0,\"scene\":\"RankScene\",\"transition\":false," +
                  speed + "}\n{\"time\":1700000001,\"frame\":60,\"scene\":\"RankScene\"," +
                  "\"transition\":false," + speed + "}\n");
    // Reading an odd value leaves the save as it was.
    EXPECT_EQ(Rows(), before);
  }
}

}  // namespace
}  // namespace dd
