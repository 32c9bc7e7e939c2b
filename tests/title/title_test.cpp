/*
 * Drives the title screen by touches and checks where it leads: the prologue on a first launch,
 * the hub once a character level is stored, and the ad-free page from the banner. What the screen
 * asks of the host is read from the call log, which is emptied after launch so that each check
 * sees only the calls made by its own touches.
 */
#include "title/loading_layer.h"

#include <gtest/gtest.h>

#include "platform/engine/director.h"
#include "platform/engine/scene.h"
#include "support/game_fixture.h"

namespace dd {
namespace {

// The banner stands at (42, 50) of the window; the middle of the screen is start area.
constexpr Vec2 kOnBanner{42, 50};
constexpr Vec2 kStartArea{160, 300};

class TitleTest : public ::testing::Test {
 protected:
  void Launch() {
    game.Run(LoadingLayer::scene());
    game.calls.Take();
  }
  // Runs one frame after each phase, so a test can look at the log between the press and the
  // release.
  void Touch(TouchPhase phase, Vec2 p) {
    game.engine->director.Touch(phase, p);
    game.engine->Frames(1);
  }

  testing::GameHarness game;
};

TEST_F(TitleTest, FirstLaunchTurnsSoundOnPlaysMusicAndLeadsToThePrologue) {
  game.Run(LoadingLayer::scene());
  EXPECT_TRUE(game.store->GetBool("data_SoundState"));
  EXPECT_EQ(game.audio.Music(), "bg_title_opening.mp3");
  game.calls.Take();

  Touch(TouchPhase::kBegan, kStartArea);
  Touch(TouchPhase::kEnded, kStartArea);
  EXPECT_EQ(game.calls.Take(), std::vector<std::string>{"host showIntersAd"});
  game.engine->Wait(0.2);
  EXPECT_EQ(game.SceneName(), "OpeningScene");
}

TEST_F(TitleTest, LaterLaunchLeadsToTheHubAndHonoursSoundOff) {
  // A stored level is what makes this a later launch; without it the same touch leads to the
  // prologue.
  game.store->SetInt("data_cha00_Lv", 1);
  game.store->SetBool("data_SoundState", false);
  game.Run(LoadingLayer::scene());
  EXPECT_EQ(game.audio.Music(), "");
  EXPECT_FALSE(game.store->GetBool("data_SoundState"));

  game.engine->Tap(kStartArea);
  game.engine->Wait(0.2);
  EXPECT_EQ(game.SceneName(), "RankScene");
}

TEST_F(TitleTest, TouchOnTheBannerOpensTheAdFreePageOnceAndStays) {
  Launch();
  Touch(TouchPhase::kBegan, kOnBanner);
  Touch(TouchPhase::kEnded, kStartArea);  // where it ends does not matter
  EXPECT_EQ(game.calls.Take(), std::vector<std::string>{"host execURLNoAdVer"});
  // Longer than the 0.2 s in which a start touch changes the scene, so a late departure would be
  // caught.
  game.engine->Wait(0.5);
  EXPECT_EQ(game.SceneName(), "LoadingLayer");

  // A second touch, outside the banner, leaves, even though it ends on the banner.
  Touch(TouchPhase::kBegan, kStartArea);
  Touch(TouchPhase::kEnded, kOnBanner);
  EXPECT_EQ(game.calls.Take(), std::vector<std::string>{"host showIntersAd"});
  game.engine->Wait(0.2);
  EXPECT_EQ(game.SceneName(), "OpeningScene");
}

}  // namespace
}  // namespace dd
