// A save edited by hand: every key of a well-played store in turn, and then all of them at once,
// holds the smallest or largest int, -1, a huge text or a blob, and every screen that reads it is
// started and touched at random. In the sanitizer build any overflow or bad index aborts the
// program; a hang runs into the test's timeout.

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "app/game/game_hooks.h"
#include "items/item_generator.h"
#include "platform/engine/director.h"
#include "platform/random.h"
#include "state/data_keys.h"
#include "state/equipment_record.h"
#include "state/info.h"
#include "state/record_loader.h"
#include "support/game_fixture.h"
#include "support/temp_folder.h"

namespace dd {
namespace {

enum class Hostile { kIntMin, kIntMax, kMinusOne, kHugeText, kBlob };
constexpr Hostile kHostileValues[] = {Hostile::kIntMin, Hostile::kIntMax, Hostile::kMinusOne,
                                      Hostile::kHugeText, Hostile::kBlob};

const char* Name(Hostile value) {
  switch (value) {
    case Hostile::kIntMin:
      return "INT_MIN";
    case Hostile::kIntMax:
      return "INT_MAX";
    case Hostile::kMinusOne:
      return "-1";
    case Hostile::kHugeText:
      return "huge text";
    case Hostile::kBlob:
      return "blob";
  }
  return "";
}

// Digits, so that a reader taking the text for a number meets the largest number it can make.
const std::string& HugeText() {
  static const std::string kText(64 * 1024, '9');
  return kText;
}

// Bytes no text holds: a zero, the top bit, a broken UTF-8 sequence.
const std::string& BlobBytes() {
  static const std::string kBlob = [] {
    std::string bytes;
    for (int i = 0; i < 1024; ++i) bytes.push_back(static_cast<char>(i * 37 % 256));
    return bytes;
  }();
  return kBlob;
}

void Bind(sqlite3_stmt* insert, Hostile value) {
  switch (value) {
    case Hostile::kIntMin:
      sqlite3_bind_int64(insert, 2, INT_MIN);
      break;
    case Hostile::kIntMax:
      sqlite3_bind_int64(insert, 2, INT_MAX);
      break;
    case Hostile::kMinusOne:
      sqlite3_bind_int64(insert, 2, -1);
      break;
    case Hostile::kHugeText:
      sqlite3_bind_text(insert, 2, HugeText().data(), static_cast<int>(HugeText().size()),
                        SQLITE_STATIC);
      break;
    case Hostile::kBlob:
      sqlite3_bind_blob(insert, 2, BlobBytes().data(), static_cast<int>(BlobBytes().size()),
                        SQLITE_STATIC);
      break;
  }
}

// Writes the value into each key, straight into the file as a hand edit would.
void Edit(const std::string& path, const std::vector<std::string>& keys, Hostile value) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  sqlite3_stmt* insert = nullptr;
  ASSERT_EQ(sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO settings (key, value) VALUES (?1, ?2)",
                               -1, &insert, nullptr),
            SQLITE_OK);
  sqlite3_exec(db, "PRAGMA synchronous=OFF; BEGIN", nullptr, nullptr, nullptr);
  for (const std::string& key : keys) {
    sqlite3_bind_text(insert, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    Bind(insert, value);
    EXPECT_EQ(sqlite3_step(insert), SQLITE_DONE) << key;
    sqlite3_reset(insert);
  }
  sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
  sqlite3_finalize(insert);
  sqlite3_close(db);
}

// A save some hours into the game: everyone hired and levelled, treasures, consumables, a bag of
// equipment and every character dressed, so that each key is one the game really reads.
void WritePlayedStore(KeyValueStore& store) {
  Info info;
  InitialiseRecord(info, store);
  for (int c = 0; c < kCharacterCount; ++c) {
    store.SetInt(keys::CharacterLv(c), 12 + c);
    store.SetBool(keys::CharacterActive(c), true);
    store.SetInt(keys::PlusHp(c), 3);
    store.SetInt(keys::PlusLuk(c), 2);
    for (int s = 1; s <= kSkillsPerCharacter; ++s) store.SetInt(keys::SkillLv(c, s), s + 1);
  }
  store.SetInt(keys::SelectedWaitingCha(), kNinja);
  store.SetInt(keys::Money(), 123456);
  store.SetInt(keys::BestScore(), 4321);
  for (int t = 1; t <= kTreasureCount; ++t) {
    store.SetBool(keys::TreasureOk(t), true);
    store.SetInt(keys::TreasureCnt(t), 1);
  }
  store.SetInt(keys::HpPotionCnt(), 2);
  store.SetInt(keys::MpPotionCnt(), 1);
  store.SetInt(keys::BombCnt(), 1);
  store.SetBool(keys::ReviverOk(), true);
  for (int level = 1; level <= 9; ++level) {
    for (int area = 1; area <= 3; ++area) store.SetBool(keys::DungeonCleared(level, area), true);
  }

  ScriptedRng rng;
  int made = 0;
  auto next = [&]() {
    static constexpr int kLevels[] = {1, 2, 3, 4, 5, 6, 7, 8, 10};
    rng.Push(made * 7 % 30);
    rng.Push(10000 - made * 311 % 10001);
    rng.Push(made % 10);
    rng.Push(made % 4);
    rng.Push(made * 977 % 10001);
    rng.Push(made * 131);
    rng.Push(made * 173);
    return *GenerateItem(kLevels[made++ % 9], 3, rng);
  };
  for (int record = 0; record < kBagRecordCount - 2; ++record) {
    EquipmentRecord item = next();
    item.slot = record + kFirstBagPosition;
    WriteBagRecord(store, record, item);
    store.SetBool(BagFlagKey(item.slot), true);
  }
  for (int c = 0; c < kCharacterCount; ++c) {
    for (int worn = 0; worn < kWornSlotCount; ++worn) {
      EquipmentRecord item = next();
      item.type = worn;
      item.slot = kWornSlotBase + worn;
      WriteWornRecord(store, worn, c, item);
    }
  }
  store.Flush();
}

std::vector<std::string> DataKeys() {
  return AllDataKeyNames();
}

std::vector<std::string> BagKeys() {
  std::vector<std::string> keys;
  for (int p = kFirstBagPosition; p <= kLastBagPosition; ++p) keys.push_back(BagFlagKey(p));
  for (int record = 0; record < kBagRecordCount; ++record) {
    for (const ItemFieldInfo& info : ItemFields()) keys.push_back(BagRecordKey(record, info.field));
  }
  // "item015_slot" .. "item018_slot": the item generator looks at these when it picks a record.
  for (int record = kBagRecordCount; record <= kLastBagPosition; ++record) {
    keys.push_back(BagRecordKey(record, ItemField::kSlot));
  }
  return keys;
}

std::vector<std::string> WornKeys() {
  std::vector<std::string> keys;
  for (int c = 0; c < kCharacterCount; ++c) {
    for (int worn = 0; worn < kWornSlotCount; ++worn) {
      for (const ItemFieldInfo& info : ItemFields()) {
        keys.push_back(WornRecordKey(worn, info.field, c));
      }
    }
  }
  return keys;
}

std::vector<std::string> EveryKey() {
  std::vector<std::string> keys = DataKeys();
  for (auto more : {BagKeys(), WornKeys()}) keys.insert(keys.end(), more.begin(), more.end());
  return keys;
}

// A start of the game: the title, or the hub's loader and then a screen (a run at a level).
struct Start {
  const char* scene;
  int level = 0;
  int area = 0;
};

const std::vector<Start> kEveryScreen = {
    {"LoadingLayer"},        {"OpeningScene"},    {"RankScene"},  {"MapLayer", 1, 1},
    {"MapLayer", 6, 2},      {"MapLayer", 10, 3}, {"SceneInven"}, {"Shop"},
    {"CollectingRoomScene"}, {"EndingScene"},
};
// The screens that read the bag: the hub's check for a free position and the inventory.
const std::vector<Start> kBagScreens = {{"RankScene"}, {"SceneInven"}};
// The screens that build a hero from what is worn, and the inventory.
const std::vector<Start> kWornScreens = {{"Shop"}, {"MapLayer", 10, 2}, {"SceneInven"}};

// The hostile-values table: each group of keys, the screens that read them, and how many random
// touches each screen gets per case. Every key of a group meets every hostile value on its own;
// the last row puts each value into all keys at once and touches longer.
struct Group {
  const char* name;
  std::function<std::vector<std::string>()> keys;
  const std::vector<Start>* screens;
  bool allAtOnce;
  int touches;
};

const Group kGroups[] = {
    {"data", DataKeys, &kEveryScreen, false, 10},
    {"bag", BagKeys, &kBagScreens, false, 8},
    {"worn", WornKeys, &kWornScreens, false, 8},
    {"all_at_once", EveryKey, &kEveryScreen, true, 200},
};

// The same generator as the random_taps script: a failure replays from its seed.
class Touches {
 public:
  explicit Touches(unsigned seed) : seed_(seed) {}
  int Next(int n) {
    seed_ = (seed_ * 1103515245u + 12345u) % 2147483648u;
    return static_cast<int>((seed_ >> 16) % static_cast<unsigned>(n));
  }

 private:
  unsigned seed_;
};

void TouchAtRandom(testing::GameHarness& game, Touches& touches, int count) {
  static constexpr double kWaits[] = {0.02, 0.1, 0.2, 0.5, 1.2};
  testing::EngineHarness& engine = *game.engine;
  for (int i = 0; i < count; ++i) {
    const Vec2 p{static_cast<float>(touches.Next(320)), static_cast<float>(touches.Next(480))};
    if (touches.Next(100) < 15) {
      engine.director.Touch(TouchPhase::kBegan, p);
      engine.Frames(touches.Next(30) + 1);
      const Vec2 q{static_cast<float>(touches.Next(320)), static_cast<float>(touches.Next(480))};
      engine.director.Touch(TouchPhase::kMoved, q);
      engine.director.Touch(TouchPhase::kEnded, q);
    } else {
      engine.Tap(p);
    }
    engine.Wait(kWaits[touches.Next(5)]);
    if (i % 4 == 3) {
      engine.Draw();
      engine.renderer.quads.clear();
    }
  }
}

// Thousands of stores are opened here: a memory file system spares the disk their syncs.
std::string ScratchParent() {
  std::error_code error;
  return std::filesystem::is_directory("/dev/shm", error) && access("/dev/shm", W_OK) == 0
             ? "/dev/shm"
             : "/tmp";
}

class HostileStore : public ::testing::TestWithParam<Group> {
 protected:
  static void SetUpTestSuite() {
    folder_ = new testing::TempFolder("dice-delve-hostile", ScratchParent());
    testing::GameHarness game(ScratchParent());
    WritePlayedStore(*game.store);
    for (const std::string& key : EveryKey()) PlayedValues()[key] = game.store->GetString(key);
    game.store.reset();
    std::filesystem::copy_file(game.StorePath(), Played());
  }
  static std::map<std::string, std::string>& PlayedValues() {
    static std::map<std::string, std::string> values;
    return values;
  }
  static void TearDownTestSuite() {
    delete folder_;
    folder_ = nullptr;
  }
  static std::string Played() { return folder_->File("played.db"); }

  // Every screen of the row in turn on one copy of the played store with the edit applied, as a
  // player would go from screen to screen on that save.
  void RunCase(const std::vector<std::string>& keys, Hostile value, unsigned seed) {
    const Group& group = GetParam();
    testing::GameHarness game(ScratchParent());
    game.store.reset();
    Platform().store = nullptr;
    std::filesystem::copy_file(Played(), game.StorePath(),
                               std::filesystem::copy_options::overwrite_existing);
    Edit(game.StorePath(), keys, value);
    game.ReopenStore();
    ExpectTheLoaderKeepsTheOtherKeys(*game.store, keys);
    for (const Start& start : *group.screens) {
      SCOPED_TRACE(std::string(start.scene) + " " + std::to_string(start.level));
      game.engine.reset();
      game.engine = std::make_unique<testing::EngineHarness>();
      PlayFromHere(game, start, group.touches, seed++);
    }
  }

 private:
  // However odd one value, loading the save changes no other: it is still the player's game.
  static void ExpectTheLoaderKeepsTheOtherKeys(KeyValueStore& store,
                                               const std::vector<std::string>& edited) {
    MakeGameHooks()->LoadSavedGame();
    const std::set<std::string> skip(edited.begin(), edited.end());
    int changed = 0;
    for (const auto& [key, value] : PlayedValues()) {
      if (skip.count(key) || store.GetString(key) == value) continue;
      if (++changed <= 3)
        ADD_FAILURE() << key << " changed from " << value << " to " << store.GetString(key);
    }
    EXPECT_EQ(changed, 0);
  }

  static void PlayFromHere(testing::GameHarness& game, const Start& start, int touches,
                           unsigned seed) {
    std::unique_ptr<GameHooks> hooks = MakeGameHooks();
    std::shared_ptr<Scene> scene;
    if (std::string(start.scene) == "LoadingLayer") {
      scene = hooks->FirstScene();
    } else {
      hooks->LoadSavedGame();
      g_Info.Set_DungeonLv(start.level);
      g_Info.Set_DungeonArea(start.area);
      scene = hooks->BuildScene(start.scene);
    }
    ASSERT_TRUE(scene) << start.scene;
    game.Run(std::move(scene));
    Touches random(seed);
    TouchAtRandom(game, random, touches);
  }

  static testing::TempFolder* folder_;
};

testing::TempFolder* HostileStore::folder_ = nullptr;

TEST_P(HostileStore, NoScreenBreaksOnAnyValueInAnyKey) {
  const Group& group = GetParam();
  const std::vector<std::string> keys = group.keys();
  unsigned seed = 1;
  int cases = 0;
  for (Hostile value : kHostileValues) {
    if (group.allAtOnce) {
      // Said before it runs: a sanitizer report ends the program, and this is how it is found.
      std::fprintf(stderr, "hostile case: every key = %s\n", Name(value));
      RunCase(keys, value, seed);
      seed += 100;
      ++cases;
      continue;
    }
    for (const std::string& key : keys) {
      std::fprintf(stderr, "hostile case: %s = %s\n", key.c_str(), Name(value));
      RunCase({key}, value, seed);
      seed += 100;
      ++cases;
    }
  }
  std::fprintf(stderr, "hostile cases run: %d\n", cases);
}

// Names the row in test listings and failures.
void PrintTo(const Group& group, std::ostream* out) {
  *out << group.name;
}

INSTANTIATE_TEST_SUITE_P(KeyGroups, HostileStore, ::testing::ValuesIn(kGroups),
                         [](const ::testing::TestParamInfo<Group>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace dd
