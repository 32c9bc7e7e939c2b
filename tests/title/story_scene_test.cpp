/*
 * Runs the prologue and the ending on a test engine and samples each at chosen moments: which
 * texts and pictures show, whether the scene is still running, and which scene follows. The
 * helpers look the board up again from the running scene on each call, so they hold only while a
 * story scene is on.
 */
#include <gtest/gtest.h>

#include <string>

#include "hub/screen_fixture.h"
#include "state/data_keys.h"
#include "title/ending_scene.h"
#include "title/opening_scene.h"

namespace dd {
namespace {

class StorySceneTest : public test::ScreenTest {
 protected:
  // The board every story scene draws on, and the labels and pictures on it.
  Node* StoryBoard() {
    Scene* scene = engine.director.RunningScene();
    return scene->Children().front()->Children().front().get();
  }
  // Counts labels only, from 0 in child order, so pictures between them do not shift the index.
  // Gives null when the board has fewer labels.
  Label* Line(int i) {
    int seen = 0;
    for (const auto& child : StoryBoard()->Children()) {
      if (auto* label = dynamic_cast<Label*>(child.get())) {
        if (seen++ == i) return label;
      }
    }
    return nullptr;
  }
  Sprite* Picture() {
    for (const auto& child : StoryBoard()->Children()) {
      if (auto* sprite = dynamic_cast<Sprite*>(child.get())) return sprite;
    }
    return nullptr;
  }
};

TEST_F(StorySceneTest, PrologueRunsItsTimelineThenFadesToTheHub) {
  Run(OpeningScene::scene());
  engine.Frames(1);
  EXPECT_EQ(SceneName(), "OpeningScene");
  EXPECT_EQ(Line(0)->String(),
            "Onece upon a time, there had been a long lasting war between mankind and Dragons.");
  EXPECT_LT(Line(0)->Opacity(), 255);  // fading in

  engine.Wait(1.0);
  EXPECT_EQ(Line(0)->Opacity(), 255);
  EXPECT_EQ(Line(1)->Opacity(), 0);
  EXPECT_EQ(dd::testing::TextureName(Picture()->GetTexture().get()), "prologue1(472x386).png");

  engine.Wait(5.0);  // 6 s: the second picture fades in
  EXPECT_EQ(dd::testing::TextureName(Picture()->GetTexture().get()), "prologue2.png");
  engine.Wait(12.0);  // 18 s: the third
  EXPECT_EQ(dd::testing::TextureName(Picture()->GetTexture().get()), "prologue3.png");

  // Touches change nothing.
  Tap({160, 240});
  // 1 + 5 + 12 + 3.6 s is just short of the story's 22 s, so no transition may have begun.
  engine.Wait(3.6);  // 21.6 s
  EXPECT_EQ(SceneName(), "OpeningScene");
  EXPECT_FALSE(engine.director.InTransition());
  EXPECT_NEAR(game.NextFadeSeconds(0.5), 0.8, 0.02);
  EXPECT_EQ(SceneName(), "RankScene");
  EXPECT_EQ(calls.Count("music bg_title_opening.mp3"), 0);
}

TEST_F(StorySceneTest, EndingPlaysOnceThenMarksTheGameCleared) {
  for (const bool sound : {true, false}) {
    SCOPED_TRACE(sound);
    store->SetInt(keys::CharacterLv(0), 1);
    store->SetBool(keys::SoundState(), sound);
    // The pass before leaves this flag set, so it has to be cleared for the check before the fade
    // to mean anything.
    store->SetBool(keys::GameClearOk(), false);
    g_Info.soundOn = sound;
    // Empties the log, so the music count covers this pass alone.
    calls.Take();
    Run(EndingScene::scene());
    engine.Frames(1);
    EXPECT_EQ(calls.Count("music bg_ending.mp3"), sound ? 1 : 0);
    EXPECT_EQ(Line(5)->String(), "PLEASE WAIT FOR NEXT UPDATE...");
    EXPECT_EQ(dd::testing::TextureName(Picture()->GetTexture().get()), "img_game_ending.png");

    // Stops 0.2 s before the 18.2 s ending is over: the flag must still be unset here and appear
    // only with the change of scene.
    engine.Wait(18.0);
    EXPECT_EQ(SceneName(), "EndingScene");
    EXPECT_FALSE(store->GetBool(keys::GameClearOk()));
    EXPECT_NEAR(game.NextFadeSeconds(0.3), 0.1, 0.02);
    EXPECT_EQ(SceneName(), "RankScene");
    EXPECT_TRUE(store->GetBool(keys::GameClearOk()));
    game.ReopenStore();
    EXPECT_TRUE(store->GetBool(keys::GameClearOk())) << "kept without a flush";
  }
}

}  // namespace
}  // namespace dd
