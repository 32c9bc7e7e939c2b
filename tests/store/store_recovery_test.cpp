/*
 * Damages a save in several ways and checks what the next opening makes of it. The broken file is
 * moved aside unchanged under a dated name, the last good copy takes its place if there is a sound
 * one, a new save begins if not, and the reported lines tell which. The fixtures first make a good
 * save by opening it twice, which gives the last good copy its content; a test then breaks the
 * file and opens it again. The final test covers when a save may replace that copy.
 */
#include <regex>

#include "store/played_store.h"
#include "store/store_fixture.h"

namespace dd {
namespace {

using ::testing::HasSubstr;

enum class Damage { kGarbage, kTruncated, kForeignDatabase, kWrongTable, kEmptyGarbage };

struct RecoveryCase {
  const char* name;
  Damage damage;
  bool lastGoodKept;
};
void PrintTo(const RecoveryCase& c, std::ostream* out) {
  *out << c.name;
}

class StoreRecoveryTest : public StoreTest, public ::testing::WithParamInterface<RecoveryCase> {
 protected:
  // A store that has been opened twice, so its spare copy holds "data_Money" = 300.
  void MakeGoodStoreWithSpare() {
    {
      auto store = OpenStore(path_);
      ASSERT_TRUE(store);
      store->SetInt("data_Money", 300);
    }
    // It takes this second opening for the spare to hold the 300; the filler below is written
    // later and is not needed in it.
    auto store = OpenStore(path_);
    ASSERT_TRUE(store);
    // Enough rows for several pages, so cutting the file leaves a broken tree.
    for (int i = 0; i < 400; ++i)
      store->SetString("filler" + std::to_string(i), std::string(64, 'f'));
  }

  // The method hides the type of the same name, so the parameter has to say enum Damage.
  void Damage(enum Damage damage) {
    switch (damage) {
      case Damage::kGarbage:
        WriteFile(path_, std::string(8192, '\x5a'));
        break;
      case Damage::kEmptyGarbage:
        // Five bytes, fewer than the 100 of an SQLite header.
        WriteFile(path_, "hello");
        break;
      case Damage::kTruncated: {
        const std::string bytes = ReadFile(path_);
        ASSERT_GT(bytes.size(), 3 * 4096u);
        // With pages of 4096 bytes, half the size plus 100 falls inside a page: 40960 bytes would
        // be cut to 20580, which is five pages and 100 bytes more.
        WriteFile(path_, bytes.substr(0, bytes.size() / 2 + 100));
        break;
      }
      case Damage::kForeignDatabase:
        // A sound SQLite file takes the place of the save, but one without a settings table.
        std::filesystem::remove(path_);
        RawExec(path_,
                "CREATE TABLE scores (name TEXT, points INTEGER); "
                "INSERT INTO scores VALUES ('x', 1)");
        break;
      case Damage::kWrongTable:
        std::filesystem::remove(path_);
        RawExec(path_, "CREATE TABLE settings (key INTEGER, value TEXT)");
        break;
    }
    // Companions that belong to the damaged file and must travel with it.
    WriteFile(path_ + "-wal", "wal bytes\x01\x02");
    WriteFile(path_ + "-shm", std::string(100, '\x07'));
  }
};

TEST_P(StoreRecoveryTest, DamagedFileIsMovedAsideWholeAndTheGameGoesOn) {
  const RecoveryCase& c = GetParam();
  MakeGoodStoreWithSpare();
  Damage(c.damage);
  if (!c.lastGoodKept) std::filesystem::remove(path_ + ".last-good");
  const std::string db = ReadFile(path_), wal = ReadFile(path_ + "-wal"),
                    shm = ReadFile(path_ + "-shm");
  Lines().clear();

  auto store = OpenStore(path_);
  ASSERT_TRUE(store);
  EXPECT_EQ(store->GetInt("data_Money"), c.lastGoodKept ? 300 : 0);
  store->SetInt("data_Money", 301);

  // Exactly one set was moved aside, under a dated name that SQLite still pairs.
  const std::regex aside(R"(settings\.db\.damaged-\d{8}-\d{6})");
  std::string moved;
  for (const auto& entry : std::filesystem::directory_iterator(dir_)) {
    const std::string name = entry.path().filename().string();
    // The whole name has to match, so the moved -wal and -shm files are passed over and a second
    // match means a second move.
    if (std::regex_match(name, aside)) {
      EXPECT_TRUE(moved.empty()) << "moved twice: " << name;
      moved = entry.path().string();
    }
  }
  ASSERT_FALSE(moved.empty());
  EXPECT_TRUE(ReadFile(moved) == db);
  EXPECT_EQ(ReadFile(moved + "-wal"), wal);
  EXPECT_EQ(ReadFile(moved + "-shm"), shm);

  ASSERT_EQ(Lines().size(), 1u);
  EXPECT_THAT(Lines()[0], HasSubstr("damaged"));
  EXPECT_THAT(Lines()[0], HasSubstr(moved));
  EXPECT_THAT(Lines()[0], HasSubstr(c.lastGoodKept ? "last good copy" : "new save"));
}

INSTANTIATE_TEST_SUITE_P(
    Damages, StoreRecoveryTest,
    ::testing::Values(RecoveryCase{"GarbageWithSpare", Damage::kGarbage, true},
                      RecoveryCase{"GarbageAlone", Damage::kGarbage, false},
                      RecoveryCase{"ShortGarbage", Damage::kEmptyGarbage, true},
                      RecoveryCase{"TruncatedWithSpare", Damage::kTruncated, true},
                      RecoveryCase{"TruncatedAlone", Damage::kTruncated, false},
                      RecoveryCase{"ForeignDatabase", Damage::kForeignDatabase, true},
                      RecoveryCase{"WrongTable", Damage::kWrongTable, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StoreTest, ADamagedSpareIsSetAsideTooAndANewSaveBegins) {
  { auto store = OpenStore(path_); }
  // Both the save and its spare are made unreadable, so there is nothing to restore and the value
  // falls back to 0.
  WriteFile(path_, std::string(4096, 'g'));
  WriteFile(path_ + ".last-good", std::string(4096, 's'));
  auto store = OpenStore(path_);
  ASSERT_TRUE(store);
  EXPECT_EQ(store->GetInt("data_Money"), 0);
  int asideCount = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir_)) {
    asideCount += entry.path().filename().string().find(".damaged-") != std::string::npos &&
                  entry.path().extension() != "";
  }
  ASSERT_EQ(Lines().size(), 2u);
  EXPECT_THAT(Lines()[1], HasSubstr("new save"));
  // At least two, for the save and the spare; companion files moved along would count as well.
  EXPECT_GE(asideCount, 2);
}

struct ShortCase {
  std::size_t bytes;
  bool lastGood;
};
void PrintTo(const ShortCase& c, std::ostream* out) {
  *out << c.bytes << (c.lastGood ? " bytes beside a last good copy" : " bytes alone");
}

class ShortFileTest : public PlayedStoreTest, public ::testing::WithParamInterface<ShortCase> {};

// SQLite itself opens a file of 0 bytes as a new, empty database, so the store has to tell such a
// file from a first start on its own.
TEST_P(ShortFileTest, AFileCutShortIsDamageNotANewGame) {
  const ShortCase& c = GetParam();
  // The length 20 keeps the zero bytes inside the literal. Sizes up to 20 take a piece of this
  // start, so 15 gives "SQLite format 3" without its zero byte, while 99 gives the 20 bytes and 79
  // zeros.
  const std::string bytes = std::string("SQLite format 3\0\x10\0\x02\x02", 20).substr(0, c.bytes) +
                            std::string(c.bytes > 20 ? c.bytes - 20 : 0, '\0');
  ASSERT_EQ(bytes.size(), c.bytes);
  WriteFile(path_, bytes);
  std::filesystem::remove(path_ + "-wal");
  if (!c.lastGood) std::filesystem::remove(path_ + ".last-good");

  auto store = OpenStore(path_);
  ASSERT_TRUE(store);
  EXPECT_EQ(store->GetInt("data_Money"), c.lastGood ? 300 : 0);
  const auto aside = FilesAside(dir_);
  ASSERT_EQ(aside.size(), 1u);
  EXPECT_EQ(ReadFile(aside[0]), bytes) << "kept aside byte for byte";
  ASSERT_EQ(Lines().size(), 1u);
  EXPECT_THAT(Lines()[0], HasSubstr(std::to_string(c.bytes) + (c.bytes == 1 ? " byte" : " bytes")));
  EXPECT_THAT(Lines()[0], HasSubstr(c.lastGood ? "last good copy" : "new save"));
  store.reset();
  if (c.lastGood) {
    ExpectLastGoodStillPlayed();
  } else {
    EXPECT_FALSE(std::filesystem::exists(path_ + ".last-good"))
        << "a store never played became the last good copy";
  }
}

INSTANTIATE_TEST_SUITE_P(Sizes, ShortFileTest,
                         ::testing::Values(ShortCase{0, true}, ShortCase{1, true},
                                           ShortCase{15, true}, ShortCase{99, true},
                                           ShortCase{0, false}, ShortCase{1, false},
                                           ShortCase{15, false}, ShortCase{99, false}));

TEST_F(PlayedStoreTest, AStoreEmptiedOfTheGameIsRestoredFromTheLastGoodCopy) {
  // A readable database that lost every game key, as a tool that "reset" it would leave.
  RawExec(path_, "DELETE FROM settings; INSERT INTO settings VALUES ('data_SoundState', 1)");
  // data_SoundState is not among gameKeys_, so a row is left in the table but none of the game.
  const std::string emptied = ReadFile(path_);
  auto store = OpenStore(path_);
  ASSERT_TRUE(store);
  EXPECT_EQ(store->GetInt("data_cha00_Lv"), 4);
  const auto aside = FilesAside(dir_);
  ASSERT_EQ(aside.size(), 1u);
  EXPECT_EQ(ReadFile(aside[0]), emptied);
  ASSERT_EQ(Lines().size(), 1u);
  EXPECT_THAT(Lines()[0], HasSubstr("holds no saved game"));
}

TEST_F(PlayedStoreTest, OnlyAPlayedStoreReplacesTheLastGoodCopy) {
  // Half a game: it plays on as it is, but does not become the copy to fall back on.
  RawExec(path_, "DELETE FROM settings WHERE key = 'data_Money'");
  {
    auto store = OpenStore(path_);
    ASSERT_TRUE(store);
    // The level is still there and just the money key is gone; one game key left is enough for the
    // file not to be moved aside.
    EXPECT_EQ(store->GetInt("data_cha00_Lv"), 4);
    EXPECT_TRUE(FilesAside(dir_).empty());
  }
  ExpectLastGoodStillPlayed();
  // Played again in full, it does.
  {
    auto store = OpenStore(path_);
    store->SetInt("data_Money", 5);
  }
  // The returned store is closed at once; the opening is wanted for the copy it makes of the save.
  OpenStore(path_);
  EXPECT_THAT(RawRows(path_ + ".last-good"), ::testing::Contains("data_Money=5:integer"));
  EXPECT_TRUE(Lines().empty());
}

}  // namespace
}  // namespace dd
