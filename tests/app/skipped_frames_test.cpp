// A frame the window does not draw again must look exactly like the one a full redraw would
// give: real pictures drawn by the software renderer, one canvas drawn only when the director
// says something changed, one drawn every frame, compared pixel for pixel.

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "app/start_up.h"
#include "characters/player_state.h"
#include "dungeon/map_layer.h"
#include "hub/hub_touches.h"
#include "hub/rank_scene.h"
#include "platform/desktop/asset_locator.h"
#include "platform/sdl/offscreen_canvas.h"
#include "platform/sdl/sdl_graphics_source.h"
#include "support/game_fixture.h"
#include "title/loading_layer.h"
#include "title/opening_scene.h"

namespace dd {
namespace {

bool SamePixels(SDL_Surface* a, SDL_Surface* b) {
  for (int y = 0; y < a->h; ++y) {
    const auto* rowA = static_cast<const char*>(a->pixels) + y * a->pitch;
    const auto* rowB = static_cast<const char*>(b->pixels) + y * b->pitch;
    if (std::memcmp(rowA, rowB, static_cast<std::size_t>(a->w) * 4) != 0) return false;
  }
  return true;
}

class SkippedFrames : public ::testing::Test {
 protected:
  SkippedFrames() {
    graphics_.SetPixelScale(0.5f);
    game_.engine->director.SetGraphicsSource(&graphics_);
  }

  // Steps the frames, with `during(frame)` before each, and holds every kept frame against a
  // full redraw. Returns how many frames were drawn again.
  int Frames(int frames, const std::function<void(int)>& during = nullptr) {
    Director& director = game_.engine->director;
    int drawn = 0;
    for (int frame = 0; frame < frames; ++frame) {
      if (during) during(frame);
      director.Step(testing::EngineHarness::kFrame);
      if (director.NeedsRedraw()) {
        kept_.Draw(director);
        ++drawn;
      }
      full_.Draw(director);
      if (!SamePixels(kept_.Surface(), full_.Surface())) {
        ADD_FAILURE() << "frame " << frame << " kept is not the full redraw";
        return drawn;
      }
    }
    return drawn;
  }

  testing::GameHarness game_;
  AssetLocator assets_{AssetFolders("")};
  SdlGraphicsSource graphics_{assets_};
  // Small, as the software renderer is slow and the comparison is the same at any size.
  OffscreenCanvas kept_{160, 240};
  OffscreenCanvas full_{160, 240};
};

TEST_F(SkippedFrames, TheTitleAnimatesAndEveryFrameOfItDraws) {
  game_.Run(LoadingLayer::scene());
  EXPECT_GT(Frames(30), 25);
}

TEST_F(SkippedFrames, TheOpeningsFadingLinesLookTheSameKeptOrRedrawn) {
  game_.Run(OpeningScene::scene());
  // Through the first line's coming and going.
  Frames(240);
}

TEST_F(SkippedFrames, ABattleLooksTheSameKeptOrRedrawn) {
  g_Info.dungeonLv = 1;
  g_Info.dungeonArea = 1;
  g_Info.level[0] = 5;
  game_.Run(MapLayer::scene());
  auto* layer = game_.Screen<MapLayer>();
  ASSERT_NE(layer, nullptr);
  layer->MapEventBattle();
  Frames(90);
  layer->PlayerAttack();
  Frames(150);
}

TEST_F(SkippedFrames, TheHubStandsStillYetItsHeldArrowsScrollTheListOnScreen) {
  game_.Run(RankScene::scene());
  auto* hub = game_.Screen<RankScene>();
  ASSERT_NE(hub, nullptr);
  Frames(30);
  EXPECT_EQ(Frames(30), 0) << "a still hub draws nothing again";
  Director& director = game_.engine->director;
  const float listAtStart = hub->ListPanel()->Position().y;
  for (HubButton arrow : {HubButton::kDownArrow, HubButton::kUpArrow}) {
    const Rect r = HubButtonFor(arrow).rect;
    const Vec2 centre{r.x + r.width / 2, r.y + r.height / 2};
    director.Touch(TouchPhase::kBegan, centre);
    EXPECT_GT(Frames(40), 25) << "a held arrow keeps the list moving";
    if (arrow == HubButton::kDownArrow) {
      EXPECT_NE(hub->ListPanel()->Position().y, listAtStart);
    }
    director.Touch(TouchPhase::kEnded, centre);
    Frames(20);
  }
}

}  // namespace
}  // namespace dd
