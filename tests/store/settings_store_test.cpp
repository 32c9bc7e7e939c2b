/*
 * Checks SettingsStore on sound files and on places it cannot use: values kept over a close and
 * reopen, conversion of stored values of other types, what the files on disk hold after a flush, a
 * checkpoint or a close, and where the default path leads. The tests write through a store and
 * then look through a new store or at the rows in the file, which shows what is really saved and
 * not just remembered. Lines() gathers what the store reports, so an empty list means that nothing
 * was taken for damage.
 */
#include <unistd.h>

#include <climits>

#include "store/store_fixture.h"

namespace dd {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

TEST_F(StoreTest, ValuesOfEveryTypeSurviveReopening) {
  // The length is given because a plain C string would end at the zero byte and leave just "a".
  const std::string withNul("a\0b", 3);
  // Longer than SQLite's default page of 4096 bytes, so the text has to span several pages.
  const std::string longText(20000, 'x');
  {
    auto store = OpenStore(path_);
    ASSERT_TRUE(store);
    store->SetInt("max", INT_MAX);
    store->SetInt("min", INT_MIN);
    store->SetInt("changed", 5);
    store->SetInt("changed", -1);
    store->SetBool("yes", true);
    store->SetBool("no", false);
    store->SetString("word", "Dragon");
    store->SetString("nul", withNul);
    store->SetString("long", longText);
    store->SetString("emptied", "gone");
    store->SetString("emptied", "");
    // Same process: every later get sees the set.
    EXPECT_EQ(store->GetInt("changed"), -1);
  }
  auto store = OpenStore(path_);
  ASSERT_TRUE(store);
  EXPECT_EQ(store->GetInt("max"), INT_MAX);
  EXPECT_EQ(store->GetInt("min"), INT_MIN);
  EXPECT_EQ(store->GetInt("changed"), -1);
  EXPECT_TRUE(store->GetBool("yes"));
  EXPECT_FALSE(store->GetBool("no"));
  EXPECT_EQ(store->GetString("word"), "Dragon");
  EXPECT_EQ(store->GetString("nul"), withNul);
  EXPECT_EQ(store->GetString("long"), longText);
  // A missing key reads as "" too, so this proves that the old text is gone, not that a row is
  // left.
  EXPECT_EQ(store->GetString("emptied"), "");
  store.reset();
  // Tools read the table directly, so the stored types are part of the format.
  const std::vector<std::string> rows = RawRows(path_);
  EXPECT_THAT(rows, ::testing::Contains("yes=1:integer"));
  EXPECT_THAT(rows, ::testing::Contains("no=0:integer"));
  EXPECT_THAT(rows, ::testing::Contains("word=Dragon:text"));
  EXPECT_THAT(rows, ::testing::Contains("changed=-1:integer"));
}

TEST_F(StoreTest, MissingKeysReadAsDefaultsAndWriteNothing) {
  auto store = OpenStore(path_);
  ASSERT_TRUE(store);
  EXPECT_EQ(store->GetInt("never"), 0);
  EXPECT_FALSE(store->GetBool("never"));
  EXPECT_EQ(store->GetString("never"), "");
  store.reset();
  EXPECT_TRUE(RawRows(path_).empty());
}

TEST_F(StoreTest, OddStoredValuesReadSafely) {
  // Written by hand or by another tool; the store only ever writes integers and text.
  { auto store = OpenStore(path_); }
  RawExec(path_,
          "INSERT INTO settings VALUES ('textNumber', '12'), ('textWord', 'abc'),"
          " ('textEmpty', ''), ('real', 3.7), ('negReal', -3.7), ('hugeReal', 1e300),"
          " ('huge', 1099511627776), ('hugeNeg', -1099511627776),"
          " ('blob', x'00ff'), ('two', 2), ('half', 0.5), ('number', 42)");
  auto store = OpenStore(path_);
  ASSERT_TRUE(store);
  struct IntCase {
    const char* key;
    int value;
  };
  // Reals are cut toward zero, so -3.7 gives -3 and not -4. The whole number 1099511627776 is 2 to
  // the 40th, whose low 32 bits are 0: a plain narrowing would give 0, while clamping gives
  // INT_MAX.
  for (const IntCase& c : {IntCase{"textNumber", 12},
                           {"textWord", 0},
                           {"textEmpty", 0},
                           {"real", 3},
                           {"negReal", -3},
                           {"hugeReal", INT_MAX},
                           {"huge", INT_MAX},
                           {"hugeNeg", INT_MIN},
                           {"blob", 0}}) {
    EXPECT_EQ(store->GetInt(c.key), c.value) << c.key;
  }
  struct BoolCase {
    const char* key;
    bool value;
  };
  // A half counts as true although it would be cut to 0 as an integer, so GetBool cannot simply
  // test what GetInt returns.
  for (const BoolCase& c : {BoolCase{"two", true},
                            {"half", true},
                            {"textWord", false},
                            {"textNumber", true},
                            {"blob", false},
                            {"huge", true}}) {
    EXPECT_EQ(store->GetBool(c.key), c.value) << c.key;
  }
  EXPECT_EQ(store->GetString("number"), "42");
  EXPECT_EQ(store->GetString("blob"), "");
  EXPECT_TRUE(Lines().empty()) << Lines().front();
}

TEST_F(StoreTest, AfterFlushTheFileAndItsLogHoldTheValuesAndAfterClosingTheFileAlone) {
  auto store = OpenStore(path_);
  ASSERT_TRUE(store);
  store->SetInt("data_Money", 1234);
  store->SetString("item000_itemName01", "Sharp");
  store->Flush();
  // Copied while the game still runs: what survives a power cut.
  const std::string copy = dir_ + "/copy.db";
  std::filesystem::copy_file(path_, copy);
  // SQLite finds a log by the database's name plus "-wal", so the copy needs the same pairing;
  // copy_file throws if there is no log.
  std::filesystem::copy_file(path_ + "-wal", copy + "-wal");
  EXPECT_THAT(RawRows(copy),
              ElementsAre("data_Money=1234:integer", "item000_itemName01=Sharp:text"));
  // Closed, the one file is the whole save, as a player copying it expects.
  store.reset();
  // A new name keeps this copy apart from the log saved beside copy.db, so its rows can come from
  // the one file alone.
  const std::string closed = dir_ + "/closed.db";
  std::filesystem::copy_file(path_, closed);
  EXPECT_FALSE(std::filesystem::exists(closed + "-wal"));
  EXPECT_THAT(RawRows(closed),
              ElementsAre("data_Money=1234:integer", "item000_itemName01=Sharp:text"));
}

TEST_F(StoreTest, ACheckpointPutsEverythingInTheFileAlone) {
  auto store = OpenStore(path_);
  ASSERT_TRUE(store);
  store->SetInt("data_Money", 55);
  store->Checkpoint();
  const std::string copy = dir_ + "/copy.db";
  // The store is still open and its log is not copied along: rows that were still in the log would
  // be missing from this copy.
  std::filesystem::copy_file(path_, copy);
  EXPECT_THAT(RawRows(copy), ElementsAre("data_Money=55:integer"));
}

TEST_F(StoreTest, LocationsThatCannotBeWrittenGiveAnError) {
  // Tests may run as root, so the unwritable places are ones no permission opens: a file in the
  // way of a folder, a folder in the place of the file, and a folder that takes no files.
  WriteFile(dir_ + "/plain-file", "not a folder");
  std::filesystem::create_directory(dir_ + "/folder.db");
  for (const std::string& path :
       {dir_ + "/plain-file/settings.db", dir_ + "/plain-file/deeper/settings.db",
        dir_ + "/folder.db", std::string("/proc/settings.db"), std::string()}) {
    std::string error;
    EXPECT_EQ(SettingsStore::Open(path, &error), nullptr) << path;
    EXPECT_FALSE(error.empty()) << path;
    EXPECT_EQ(error.find('\n'), std::string::npos) << error;
    // Every text contains the empty one, so for the empty path the check would prove nothing.
    if (!path.empty()) {
      EXPECT_THAT(error, HasSubstr(path));
    }
  }
  // Nothing was taken for damaged: the blocking file is untouched and nothing was moved aside.
  EXPECT_EQ(ReadFile(dir_ + "/plain-file"), "not a folder");
  EXPECT_TRUE(std::filesystem::is_directory(dir_ + "/folder.db"));
  // The two entries are plain-file and folder.db; a moved or half-made file in the folder would
  // raise the count.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_),
                          std::filesystem::directory_iterator()),
            2);
}

TEST_F(StoreTest, AReadOnlySaveGivesAnErrorAndIsLeftAlone) {
  // Root passes over permission bits, so the open would succeed.
  if (geteuid() == 0) GTEST_SKIP() << "root may write any file";
  {
    auto store = OpenStore(path_);
    ASSERT_TRUE(store);
    store->SetInt("data_Money", 9);
  }
  const std::string before = ReadFile(path_);
  std::filesystem::permissions(path_, std::filesystem::perms::owner_read);
  std::string error;
  EXPECT_EQ(SettingsStore::Open(path_, &error), nullptr);
  EXPECT_THAT(error, HasSubstr("can only be read"));
  std::filesystem::permissions(path_, std::filesystem::perms::owner_all);
  EXPECT_EQ(ReadFile(path_), before);
  EXPECT_TRUE(Lines().empty());
}

TEST_F(StoreTest, DefaultPathFollowsTheDataHome) {
  const char* savedXdg = std::getenv("XDG_DATA_HOME");
  const char* savedHome = std::getenv("HOME");
  // Copied because setenv may make the pointers from getenv invalid. The pointers themselves are
  // later tested just for null, which tells a variable that was unset from an empty one, so each
  // can be put back as it was.
  const std::string oldXdg = savedXdg ? savedXdg : "";
  const std::string oldHome = savedHome ? savedHome : "";
  setenv("XDG_DATA_HOME", (dir_ + "/xdg").c_str(), 1);
  EXPECT_EQ(SettingsStore::DefaultPath(), dir_ + "/xdg/dice-delve/settings.db");
  EXPECT_TRUE(std::filesystem::is_directory(dir_ + "/xdg/dice-delve"));
  setenv("HOME", (dir_ + "/home").c_str(), 1);
  // XDG_DATA_HOME has to be an absolute path; an empty or relative value is passed over for
  // .local/share under HOME.
  for (const char* xdg : {"", "relative/path"}) {
    setenv("XDG_DATA_HOME", xdg, 1);
    EXPECT_EQ(SettingsStore::DefaultPath(), dir_ + "/home/.local/share/dice-delve/settings.db");
  }
  unsetenv("XDG_DATA_HOME");
  EXPECT_EQ(SettingsStore::DefaultPath(), dir_ + "/home/.local/share/dice-delve/settings.db");
  EXPECT_TRUE(std::filesystem::is_directory(dir_ + "/home/.local/share/dice-delve"));
  savedXdg ? setenv("XDG_DATA_HOME", oldXdg.c_str(), 1) : unsetenv("XDG_DATA_HOME");
  savedHome ? setenv("HOME", oldHome.c_str(), 1) : unsetenv("HOME");
}

}  // namespace
}  // namespace dd
