// The autopilot plays whole sessions from a fresh save on the headless director, and after every
// screen and every run the store and the screens are checked for what must always hold.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "app/game/scene_registry.h"
#include "autoplay/autoplay_session.h"
#include "autoplay/store_census.h"
#include "dungeon/map_layer.h"
#include "hub/hub_touches.h"
#include "platform/engine/scene.h"
#include "state/info.h"
#include "state/record_loader.h"
#include "support/game_fixture.h"

namespace dd::testing {
namespace {

constexpr double kFrame = 1.0 / 60.0;
// Far more than a session of a few runs needs; reaching it means the autopilot is stuck.
constexpr long kFrameBudget = 60L * 60 * 60 * 2;

class AutoplaySoak : public ::testing::Test {
 protected:
  // From the title, as a launch does.
  void Begin(long epoch) {
    game_.clock = VirtualClock(epoch);
    game_.Run(BuildScene("LoadingLayer"));
  }
  // Plays until `runs` runs are over, checking the store and the screens on the way.
  void Play(const Strategy& strategy, std::size_t runs);

  void Step() {
    game_.clock.Advance(kFrame);
    game_.engine->director.Step(static_cast<float>(kFrame));
    ++frames_;
  }
  double Now() const { return static_cast<double>(frames_) * kFrame; }

  // Holds the hub's lower arrow until the list's end, noting each row whose start button shows,
  // then brings the list back to the top.
  std::set<int> RowsReachableOnHub() {
    std::set<int> seen;
    Director& director = game_.engine->director;
    const auto look = [&] {
      for (const ViewButton& b : ReadScreen(director).buttons) {
        if (b.picture == pictures::kCommonButtons && b.cell.y == 132 && b.onScreen) {
          seen.insert(b.tag);
        }
      }
    };
    for (HubButton arrow : {HubButton::kDownArrow, HubButton::kUpArrow}) {
      const Rect r = HubButtonFor(arrow).rect;
      const Vec2 p{r.x + r.width / 2, r.y + r.height / 2};
      director.Touch(TouchPhase::kBegan, p);
      for (int i = 0; i < 60; ++i) {
        Step();
        look();
      }
      director.Touch(TouchPhase::kEnded, p);
      Step();
    }
    return seen;
  }

  GameHarness game_;
  long frames_ = 0;
};

void AutoplaySoak::Play(const Strategy& strategy, std::size_t runs) {
  KeyValueStore& store = *game_.store;
  int itemsExpected = 0;
  int soldBefore = 0;
  int runsChecked = 0;
  int hiresAtRunStart = HiredMask(store);
  bool hiredThisRun = false;
  std::string lastScene;
  AutoplaySession* sessionPtr = nullptr;

  AutoplaySession::Hooks hooks;
  hooks.facts = [] { return FactsFrom(g_Info); };
  hooks.looked = [&](const ScreenView& view) {
    const bool arrived = view.scene != lastScene && !view.transition;
    if (!view.transition) lastScene = view.scene;
    if (view.run) {
      const int hp = view.run->hp;
      const int mp = view.run->mp;
      ASSERT_LE(hp, view.run->maxHp) << "HP above its maximum";
      ASSERT_LE(mp, view.run->maxMp) << "MP above its maximum";
      if (arrived) hiresAtRunStart = HiredMask(store);
      hiredThisRun = hiredThisRun || HiredMask(store) != hiresAtRunStart;
      if (!hiredThisRun) {
        ASSERT_GE(view.run->runMoney, 0) << "the purse went below zero";
      }
    }
    if (!arrived) return;
    if (view.scene == "SceneInven") {
      // Every item the store holds for the bag and the active hero is on screen, once.
      const StoreCensus census = TakeCensus(store);
      int shown = 0;
      for (const ViewPicture& p : view.pictures)
        shown += p.picture == pictures::kItems && p.cell.y == 0;
      ASSERT_EQ(shown, census.bagItems + census.wornItems[g_Info.selectedChar]);
    }
    if (view.scene == "RankScene") {
      const StoreCensus census = TakeCensus(store);
      ASSERT_TRUE(census.problems.empty()) << census.problems.front();
      const int sold = sessionPtr->Pilot().ItemsSold();
      itemsExpected += ItemsGained(sessionPtr->Log().Runs(), runsChecked) - (sold - soldBefore);
      soldBefore = sold;
      runsChecked = static_cast<int>(sessionPtr->Log().Runs().size());
      ASSERT_EQ(census.Items(), itemsExpected) << "an item record was lost or duplicated";
      if (!hiredThisRun) {
        ASSERT_GE(store.GetInt(keys::Money()), 0) << "the saved gold is negative";
      }
      hiredThisRun = false;

      const std::vector<int> unlocked = UnlockedRows(store);
      const std::set<int> reachable = RowsReachableOnHub();
      ASSERT_EQ(reachable, std::set<int>(unlocked.begin(), unlocked.end()));
    }
  };
  AutoplaySession session(game_.engine->director, strategy, std::move(hooks));
  sessionPtr = &session;

  while (session.Log().Runs().size() < runs && frames_ < kFrameBudget &&
         !::testing::Test::HasFatalFailure()) {
    session.Frame(Now());
    Step();
  }
  if (::testing::Test::HasFatalFailure()) return;
  ASSERT_EQ(session.Log().Runs().size(), runs) << "the autopilot stopped making progress";
}

class FreshSave : public AutoplaySoak, public ::testing::WithParamInterface<long> {};

TEST_P(FreshSave, EveryRunKeepsTheStoreAndScreensSound) {
  Begin(GetParam());
  Play(Strategy(), 10);
}

INSTANTIATE_TEST_SUITE_P(Seeds, FreshSave, ::testing::Values(1700000000L, 1712345678L, 1000004L));

// Level 3's pub offers the monk: with gold kept back for him the autopilot hires him, and the
// checks hold through the hire, when the purse may end a run below zero.
TEST_F(AutoplaySoak, HiresInThePubOfLevelThree) {
  KeyValueStore& store = *game_.store;
  LoadOrInitialiseRecord(g_Info, store);
  for (int level = 1; level <= 2; ++level) {
    for (int area = 1; area <= 3; ++area) store.SetBool(keys::DungeonCleared(level, area), true);
  }
  store.SetInt(keys::Money(), 2000);
  store.SetInt(keys::CharacterLv(0), 12);
  Strategy saver;
  saver.keepGold = 1000;
  Begin(1700000000);
  Play(saver, 4);
  EXPECT_TRUE(store.GetBool(keys::CharacterActive(1))) << "the monk was never hired";
}

}  // namespace
}  // namespace dd::testing
