// A save is a file players copy, share and edit: what is in it, or beside it, must never run,
// grow without end or turn the game's writes onto another file.

#include <unistd.h>

#include "store/played_store.h"
#include "support/faulty_disk.h"

namespace dd {
namespace {

using ::testing::HasSubstr;

class PlayedSaveTest : public PlayedStoreTest {
 protected:
  // Opens as the game does and expects the last good copy in play, the file set aside as found
  // and the player told on screen.
  void ExpectRestored(const std::string& why) {
    const std::string found = ReadFile(path_);
    auto store = OpenStore(path_);
    ASSERT_TRUE(store);
    EXPECT_EQ(store->GetInt("data_Money"), 300);
    EXPECT_EQ(store->TakeFailureNotice(),
              "Your save was damaged; the last good copy was restored.");
    const auto aside = FilesAside(dir_);
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(ReadFile(aside[0]), found);
    ASSERT_FALSE(Lines().empty());
    EXPECT_THAT(Lines()[0], HasSubstr(why));
  }
};

// Every object of a database file, as "type name".
std::vector<std::string> SchemaOf(const std::string& path) {
  std::vector<std::string> objects;
  sqlite3* db = nullptr;
  sqlite3_stmt* stmt = nullptr;
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
      sqlite3_prepare_v2(db, "SELECT type || ' ' || name FROM sqlite_schema", -1, &stmt, nullptr) ==
          SQLITE_OK) {
    while (sqlite3_step(stmt) == SQLITE_ROW) {
      objects.push_back(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
    }
  }
  sqlite3_finalize(stmt);
  sqlite3_close(db);
  return objects;
}

// Things a file may hold that the game's own saves never do.
struct Foreign {
  const char* name;
  const char* sql;
  const char* why;
};
void PrintTo(const Foreign& f, std::ostream* out) {
  *out << f.name;
}

class ForeignSaveTest : public PlayedSaveTest, public ::testing::WithParamInterface<Foreign> {};

TEST_P(ForeignSaveTest, IsSetAsideNeverRunAndNeverCopied) {
  RawExec(path_, GetParam().sql);
  ExpectRestored(GetParam().why);
  {
    auto store = OpenStore(path_);
    ASSERT_TRUE(store);
    store->SetInt("data_Money", 301);
    EXPECT_EQ(store->GetInt("data_Money"), 301);
    EXPECT_EQ(store->GetInt("data_cha00_Lv"), 4);
  }
  EXPECT_THAT(RawRows(path_),
              ::testing::ElementsAre("data_Money=301:integer", "data_cha00_Lv=4:integer"));
  // Neither the store in play nor its last good copy carries the foreign object.
  for (const std::string& file : {path_, path_ + ".last-good"}) {
    EXPECT_THAT(SchemaOf(file), ::testing::ElementsAre("table settings")) << file;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Objects, ForeignSaveTest,
    ::testing::Values(
        Foreign{"trigger",
                "CREATE TRIGGER rich AFTER UPDATE ON settings BEGIN UPDATE settings SET value = "
                "7777777 WHERE key = 'data_Money'; END",
                "trigger"},
        Foreign{"view", "CREATE VIEW gold AS SELECT value FROM settings", "view"},
        Foreign{"index", "CREATE INDEX by_value ON settings (value)", "index"},
        Foreign{"other_table", "CREATE TABLE notes (body TEXT)", "something else"},
        Foreign{"checked_table",
                "DROP TABLE settings; CREATE TABLE settings (key TEXT PRIMARY KEY NOT NULL, value "
                "NOT NULL CHECK (value < 5)) WITHOUT ROWID",
                "not the game's"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlayedSaveTest, AHeaderSQLiteRefusesIsDamageLikeAnyOther) {
  // The schema format number lives in bytes 44..47; SQLite knows 1 to 4.
  std::string bytes = ReadFile(path_);
  ASSERT_GT(bytes.size(), 48u);
  bytes[47] = 99;
  WriteFile(path_, bytes);
  ExpectRestored("damaged");
}

TEST_F(PlayedSaveTest, ValuesLargerThanTheGameWritesAreLeftOutAndNotCopied) {
  {
    auto store = OpenStore(path_);
    store->SetString("item000_itemName01", std::string(2 * 1024 * 1024, 'n'));
    store->SetString("item000_itemName02", "Iron");
  }
  auto store = OpenStore(path_);
  ASSERT_TRUE(store);
  EXPECT_EQ(store->GetString("item000_itemName01"), "");
  EXPECT_EQ(store->GetString("item000_itemName02"), "Iron");
  EXPECT_EQ(store->GetInt("data_Money"), 300);
  EXPECT_LT(std::filesystem::file_size(path_ + ".last-good"), 64 * 1024u);
  EXPECT_THAT(Lines(), ::testing::Contains(HasSubstr("larger than any the game writes")));
}

// Links planted beside the store, each to a file of someone else's or to nowhere.
struct Planted {
  const char* suffix;
  bool damage;  // the store must be damaged for the game to make this file
};
void PrintTo(const Planted& p, std::ostream* out) {
  *out << p.suffix;
}

class PlantedLinkTest : public PlayedSaveTest, public ::testing::WithParamInterface<Planted> {};

TEST_P(PlantedLinkTest, IsReplacedNeverWrittenThrough) {
  const std::string victim = dir_ + "/victim.txt";
  const std::string nowhere = dir_ + "/nowhere.db";
  WriteFile(victim, "someone else's file");
  const std::string planted = path_ + GetParam().suffix;
  if (GetParam().damage) WriteFile(path_, std::string(8192, 'z'));
  for (const std::string& target : {victim, nowhere}) {
    SCOPED_TRACE(target);
    std::filesystem::remove(planted);
    std::filesystem::create_symlink(target, planted);
    {
      auto store = OpenStore(path_);
      ASSERT_TRUE(store);
      EXPECT_EQ(store->GetInt("data_Money"), 300);
    }
    EXPECT_EQ(ReadFile(victim), "someone else's file");
    EXPECT_FALSE(std::filesystem::exists(nowhere));
  }
}

INSTANTIATE_TEST_SUITE_P(Beside, PlantedLinkTest,
                         ::testing::Values(Planted{".copying", true},
                                           Planted{".last-good.writing", false},
                                           Planted{".lock", false}),
                         [](const auto& info) {
                           std::string name = info.param.suffix + 1;
                           for (char& c : name)
                             c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                           return name;
                         });

TEST_F(PlayedSaveTest, TwoNamesOfOneSaveShareOneLock) {
  const std::string link = dir_ + "/linked.db";
  std::filesystem::create_symlink(path_, link);
  auto first = OpenStore(path_);
  ASSERT_TRUE(first);
  std::string error;
  EXPECT_EQ(SettingsStore::Open(link, &error, gameKeys_), nullptr);
  EXPECT_THAT(error, HasSubstr("in use by another copy"));
}

TEST_F(PlayedSaveTest, AFailedFlushIsToldLikeAFailedWrite) {
  testing::FaultyDisk disk;
  auto store = OpenStore(path_);
  ASSERT_TRUE(store);
  store->SetInt("data_Money", 301);
  EXPECT_EQ(store->TakeFailureNotice(), "");
  disk.FailEverySync(true);
  store->Flush();
  EXPECT_EQ(store->TakeFailureNotice(), "Could not save: the disk could not be written.");
  disk.FailEverySync(false);
}

}  // namespace
}  // namespace dd
