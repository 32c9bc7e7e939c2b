/*
 * Checks that an action whose save fails leaves nothing half done. Each case runs one player
 * action on a prepared save whose store refuses writes, and hands back the text the player would
 * see. The shared loop then compares that text, the stored values and the record in memory with
 * what they were before. The final test does the same for creating a new save, with room for only
 * some of the writes, and then shows that a second try succeeds.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "dungeon/consumable_rules.h"
#include "dungeon/pub_rules.h"
#include "dungeon/run_end_save.h"
#include "dungeon/run_state.h"
#include "hub/option_settings.h"
#include "platform/memory_store.h"
#include "shop/party_rules.h"
#include "shop/shop_goods.h"
#include "shop/treasure_box.h"
#include "state/data_keys.h"
#include "state/info.h"
#include "state/record_loader.h"

namespace dd {
namespace {

constexpr const char* kDiskFull = "Could not save: the disk is full.";

// Every stored field of the record, so that "nothing changed" is checked field by field.
std::vector<int> StoredFields(const Info& info) {
  // Flags and numbers are flattened into one list of ints so that two snapshots compare with a
  // single ==. A stored field added to Info has to be added here too, or a change to it goes
  // unnoticed.
  std::vector<int> fields = {info.soundOn,      info.bestScore, info.money,     info.selectedChar,
                             info.waitingChar,  info.hpPotions, info.mpPotions, info.bombs,
                             info.reviverOwned, info.eggs};
  for (int c = 0; c < kCharacterCount; ++c) {
    fields.insert(fields.end(), {info.level[c], info.active[c], info.plusHp[c], info.plusLuk[c]});
    fields.insert(fields.end(), std::begin(info.skillLv[c]), std::end(info.skillLv[c]));
  }
  for (int t = 0; t < kTreasureCount; ++t) {
    fields.insert(fields.end(), {info.treasureFound[t], info.treasureCount[t]});
  }
  return fields;
}

struct UnsavedCase {
  const char* name;
  // Runs the action on a full disk; returns what its screen shows, or "" when it leaves the
  // telling to the game's own notice.
  std::function<std::string(Info&, KeyValueStore&)> act;
};

// For actions that return no text of their own, the reason is fetched from the store instead.
std::string NoticeOf(KeyValueStore& store) {
  return store.TakeFailureNotice();
}

TEST(UnsavedActions, OnAFullDiskEachActionLeavesStoreAndRecordAsTheyWereAndSaysWhy) {
  const UnsavedCase cases[] = {
      {"shop purchase",
       [](Info& info, KeyValueStore& store) {
         return std::string(BuyGood(kCellHpPotion, 10, info, store).message);
       }},
      {"reviver purchase",
       [](Info& info, KeyValueStore& store) {
         return std::string(BuyGood(kCellReviver, 10, info, store).message);
       }},
      {"level-up",
       [](Info& info, KeyValueStore& store) {
         return std::string(LevelUpActive(info, store).message);
       }},
      {"skill upgrade",
       [](Info& info, KeyValueStore& store) {
         EXPECT_FALSE(UpgradeSkill(info, store, 0, 2));
         return NoticeOf(store);
       }},
      {"character change",
       [](Info& info, KeyValueStore& store) {
         return std::string(ChangeCharacter(info, store).message);
       }},
      {"waiting character change",
       [](Info& info, KeyValueStore& store) {
         return std::string(ChangeWaitingCharacter(info, store).message);
       }},
      {"box prize: the viking",
       [](Info& info, KeyValueStore& store) {
         return ApplyBoxPrize({kPrizeViking, 0}, info, store);
       }},
      {"box prize: gold",
       [](Info& info, KeyValueStore& store) {
         return ApplyBoxPrize({kPrizeGold, 700}, info, store);
       }},
      {"pub hire",
       [](Info& info, KeyValueStore& store) {
         RunState run;
         // The run carries its own purse, so a hire that fails must leave that untouched as well
         // as the record.
         run.runMoney = info.money;
         const HireResult hired = HireColleague(3, run, info, store);
         EXPECT_FALSE(hired.hired);
         EXPECT_EQ(run.runMoney, info.money);
         return hired.text;
       }},
      {"potion in a run",
       [](Info& info, KeyValueStore& store) {
         HeroPools pools{50, 10, 100, 40};
         const ItemUseResult used = UseBagItem(kHpPotionItem, pools, false, info, &store);
         EXPECT_EQ(used.outcome, ItemUseOutcome::kNotSaved);
         // The healing must not happen either, or the hero would gain health while the potion
         // stays in the bag.
         EXPECT_EQ(pools.hp, 50);
         return used.notice;
       }},
      {"bomb in a battle",
       [](Info& info, KeyValueStore& store) {
         HeroPools pools{50, 10, 100, 40};
         return UseBagItem(kBombItem, pools, true, info, &store).notice;
       }},
      {"run end",
       [](Info& info, KeyValueStore& store) {
         RunEndRecord run;
         // Boss, score, money and treasure all differ from the prepared save, so a part of the run
         // saved on its own would show up in the comparison.
         run.bossKilled = true;
         run.totalScore = 99999;
         run.runMoney = info.money + 1234;
         run.treasures.found[0] = true;
         run.treasures.count[0] = 3;
         EXPECT_FALSE(SaveRunEnd(store, info, run));
         return NoticeOf(store);
       }},
      {"character reset",
       [](Info& info, KeyValueStore& store) {
         ResetCharacter(info, store, 0);
         return NoticeOf(store);
       }},
  };
  for (const UnsavedCase& c : cases) {
    SCOPED_TRACE(c.name);
    MemoryStore store;
    Info info;
    // The defaults go in first, and the values below then replace some of them to give the actions
    // something to work with: money to spend, a second active character, potions, a bomb, and a
    // raised level and skill for the reset to lose.
    InitialiseRecord(info, store);
    store.SetInt(keys::Money(), 50000);
    store.SetInt(keys::CharacterLv(0), 7);
    store.SetInt(keys::SkillLv(0, 2), 4);
    store.SetBool(keys::CharacterActive(kMage), true);
    store.SetInt(keys::HpPotionCnt(), 2);
    store.SetInt(keys::BombCnt(), 1);
    // Brings the record in line with the edited store, so both snapshots describe the same game.
    LoadRecord(info, store);
    const auto storedBefore = store.Values();
    const std::vector<int> recordBefore = StoredFields(info);
    // Writes start to fail only now, after the setup and the snapshots are complete.
    store.FailWrites(SaveFailure::kDiskFull);

    EXPECT_EQ(c.act(info, store), kDiskFull);
    EXPECT_EQ(store.Values(), storedBefore);
    EXPECT_EQ(StoredFields(info), recordBefore);
    // A failed action must also close its transaction, or later writes would fall into the
    // abandoned one.
    EXPECT_FALSE(store.InTransaction());
  }
}

TEST(UnsavedActions, AFirstRunThatCannotBeSavedLeavesTheStoreNew) {
  MemoryStore store;
  // A first launch sets 68 keys, so the failure comes in the middle, after some writes have
  // already been accepted.
  store.FailWrites(SaveFailure::kDiskFull, 20);  // room for a part of it only
  Info info;
  InitialiseRecord(info, store);
  // The accepted writes must be undone too. Any first-run key left behind, other than the sound
  // setting, would make the next launch take the fragment for a played save and skip the setup.
  EXPECT_TRUE(store.Values().empty());
  EXPECT_TRUE(IsFirstLaunch(store));
  store.FailWrites(SaveFailure::kNone);
  InitialiseRecord(info, store);
  EXPECT_FALSE(IsFirstLaunch(store));
  EXPECT_EQ(store.GetInt(keys::SelectedWaitingCha()), -1);
  // This is the last skill level to be written, the 39th key in order, so it lies beyond the point
  // where the first try stopped.
  EXPECT_EQ(store.GetInt(keys::SkillLv(4, 3)), 1);
}

}  // namespace
}  // namespace dd
