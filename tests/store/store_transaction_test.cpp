#include <functional>
#include <memory>

#include "platform/memory_store.h"
#include "store/store_fixture.h"
#include "support/faulty_disk.h"

namespace dd {
namespace {

using ::testing::HasSubstr;

// The same promises from the save file and from the store the tests of screens use: what one
// does, the other must do, or a screen test proves nothing about the game.
struct Backend {
  const char* name;
  bool file;
};
void PrintTo(const Backend& b, std::ostream* out) {
  *out << b.name;
}

class TransactionTest : public StoreTest, public ::testing::WithParamInterface<Backend> {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    Reopen();
  }

  KeyValueStore& Store() { return *store_; }
  // The file store closed and opened again, as a relaunch; the memory store stays as it is.
  void Reopen() {
    if (!GetParam().file) {
      if (!store_) store_ = std::make_unique<MemoryStore>();
      return;
    }
    store_.reset();
    store_ = OpenStore(path_);
    ASSERT_TRUE(store_);
  }
  // From now on every write fails as on a full disk.
  void FillDisk() {
    if (GetParam().file) {
      disk_.SetRoom(0);
    } else {
      static_cast<MemoryStore&>(*store_).FailWrites(SaveFailure::kDiskFull);
    }
  }
  void FreeDisk() {
    if (GetParam().file) {
      disk_.SetRoom(-1);
    } else {
      static_cast<MemoryStore&>(*store_).FailWrites(SaveFailure::kNone);
    }
  }
  // A purchase: gold paid and a potion gained, or neither.
  void Buy(KeyValueStore& store) {
    store.SetInt("data_Money", store.GetInt("data_Money") - 500);
    // Enough bytes that the write needs new pages, not only room left in old ones.
    store.SetString("receipt", std::string(6000, 'r'));
    store.SetInt("data_HP_Potion_Cnt", store.GetInt("data_HP_Potion_Cnt") + 1);
  }
  void ExpectUnbought() {
    EXPECT_EQ(Store().GetInt("data_Money"), 2000);
    EXPECT_EQ(Store().GetInt("data_HP_Potion_Cnt"), 0);
    EXPECT_EQ(Store().GetString("receipt"), "");
  }

  testing::FaultyDisk disk_;
  std::unique_ptr<KeyValueStore> store_;
};

TEST_P(TransactionTest, ACommittedActionIsSavedWholeAndAnAbandonedOneNotAtAll) {
  Store().SetInt("data_Money", 2000);
  {
    StoreTransaction saving(Store());
    Buy(Store());
    // Inside the action its own writes read back already.
    EXPECT_EQ(Store().GetInt("data_Money"), 1500);
  }
  ExpectUnbought();
  Reopen();
  ExpectUnbought();
  {
    StoreTransaction saving(Store());
    Buy(Store());
    EXPECT_TRUE(saving.Commit());
    EXPECT_TRUE(saving.Commit()) << "asked again, the answer stays";
  }
  Reopen();
  EXPECT_EQ(Store().GetInt("data_Money"), 1500);
  EXPECT_EQ(Store().GetInt("data_HP_Potion_Cnt"), 1);
  EXPECT_FALSE(Store().InTransaction());
}

TEST_P(TransactionTest, AnInnerTransactionJoinsTheOuterAndAbandoningItAbandonsTheAction) {
  Store().SetInt("data_Money", 2000);
  {
    StoreTransaction outer(Store());
    {
      StoreTransaction inner(Store());
      Buy(Store());
      EXPECT_TRUE(inner.Commit());
    }
    // Committing the inner one saved nothing yet: the outer one still decides.
  }
  ExpectUnbought();
  {
    StoreTransaction outer(Store());
    Store().SetInt("data_Money", 1);
    { StoreTransaction inner(Store()); }  // left without Commit
    EXPECT_FALSE(outer.Commit());
  }
  ExpectUnbought();
  Reopen();
  ExpectUnbought();
  {
    StoreTransaction outer(Store());
    {
      StoreTransaction inner(Store());
      Buy(Store());
      EXPECT_TRUE(inner.Commit());
    }
    EXPECT_TRUE(outer.Commit());
  }
  EXPECT_EQ(Store().GetInt("data_HP_Potion_Cnt"), 1);
}

TEST_P(TransactionTest, AFullDiskFailsTheWholeActionOnceAndSavingResumesWhenRoomComesBack) {
  Store().SetInt("data_Money", 2000);
  Store().SetString("old", "kept");
  Lines().clear();
  FillDisk();
  for (int attempt = 0; attempt < 5; ++attempt) {
    StoreTransaction saving(Store());
    Buy(Store());
    EXPECT_FALSE(saving.Commit()) << "attempt " << attempt;
    ExpectUnbought();
  }
  Store().SetString("alone", std::string(6000, 'a'));
  EXPECT_EQ(Store().GetString("alone"), "");
  EXPECT_EQ(Store().LastFailure(), SaveFailure::kDiskFull);
  // Told once, however many writes failed.
  ASSERT_EQ(Lines().size(), 1u);
  EXPECT_THAT(Lines()[0], HasSubstr("could not save"));
  EXPECT_EQ(Store().TakeFailureNotice(), "Could not save: the disk is full.");
  EXPECT_EQ(Store().TakeFailureNotice(), "");

  FreeDisk();
  {
    StoreTransaction saving(Store());
    Buy(Store());
    EXPECT_TRUE(saving.Commit());
  }
  EXPECT_EQ(Store().LastFailure(), SaveFailure::kNone);
  Reopen();
  EXPECT_EQ(Store().GetInt("data_Money"), 1500);
  EXPECT_EQ(Store().GetInt("data_HP_Potion_Cnt"), 1);
  EXPECT_EQ(Store().GetString("old"), "kept");
  // A new spell of failures is news again.
  FillDisk();
  Store().SetString("again", std::string(6000, 'a'));
  EXPECT_EQ(Store().TakeFailureNotice(), "Could not save: the disk is full.");
}

INSTANTIATE_TEST_SUITE_P(Stores, TransactionTest,
                         ::testing::Values(Backend{"SaveFile", true}, Backend{"Memory", false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace dd
