/*
 * Handles the result screen after GameOver has built it: counts the total up, takes presses on the
 * two buttons and leaves for the next scene. A touch finishes the count and marks the pressed
 * button in the run; the release methods clear that mark, ask the exit rules where to go and call
 * LeaveRunFor.
 */
#include <string>

#include "dungeon/map_layer.h"
#include "dungeon/map_layout.h"
#include "dungeon/run_end_rules.h"
#include "dungeon/walk_services.h"
#include "platform/engine/button_motion.h"
#include "platform/key_value_store.h"
#include "platform/services.h"
#include "screen/scene_switch.h"
#include "state/data_keys.h"
#include "state/game_sound.h"

namespace dd {

using namespace map_layout;

namespace {

bool GameClearOk() {
  KeyValueStore* store = Platform().store;
  // Without a store the game counts as not cleared.
  return store && store->GetBool(keys::GameClearOk());
}

// The counter stays right-aligned on the panel as it grows.
void ShowCounter(MapLayer& layer) {
  if (!layer.totalLabel || !layer.resultPanel) return;
  AtlasLabel& label = *layer.totalLabel;
  label.SetString(std::to_string(layer.run.shownScore));
  // The width changes with the digits, so the place is worked out anew each time; 480 is the
  // height GameOver gave the total.
  label.SetPosition(layer.resultPanel->ContentSize().width - label.ContentSize().width - 10, 480);
}

}  // namespace

void MapLayer::TotScoreSum() {
  // Does nothing before the result is up or once the count has arrived, so it can be called
  // repeatedly.
  if (!run.resultShown || run.shownScore == run.totalScore) return;
  run.shownScore = NextShownScore(run.shownScore, run.totalScore);
  ShowCounter(*this);
}

void MapLayer::ResultTouchBegan(Vec2 point) {
  // Any touch shows the whole total at once.
  run.shownScore = run.totalScore;
  ShowCounter(*this);
  const ResultPress press = ResultButtonsAt(point.x, point.y);
  if (press.back) {
    ShrinkPressedButton(resultPanel->GetChildByTag(kBackTag));
    run.resultBackPressed = true;
  }
  if (press.shop) {
    ShrinkPressedButton(resultPanel->GetChildByTag(kShopTag));
    run.resultShopPressed = true;
  }
}

void MapLayer::ResultShopReleased() {
  run.resultShopPressed = false;
  // The scene change does not wait for the button to scale back.
  if (resultPanel) ReleaseButtonThen(resultPanel->GetChildByTag(kShopTag), nullptr);
  const ResultExitChoice exit = ShopButtonExit(run.dungeonLevel, run.bossKilled, GameClearOk());
  // Any other answer from the rules keeps the player on the result screen.
  if (exit.to == ResultExit::kShop) LeaveRunFor("Shop", exit.fadeSeconds);
}

void MapLayer::ResultBackReleased() {
  run.resultBackPressed = false;
  const ResultExitChoice exit = BackButtonExit(run.dungeonLevel, run.bossKilled, GameClearOk());
  // The ending leaves at once, without scaling the button back.
  if (exit.to == ResultExit::kEnding) {
    LeaveRunFor("EndingScene", exit.fadeSeconds);
    return;
  }
  if (resultPanel) ReleaseButtonThen(resultPanel->GetChildByTag(kBackTag), nullptr);
  LeaveRunFor("RankScene", exit.fadeSeconds);
}

void MapLayer::LeaveRunFor(const char* scene, float fadeSeconds) {
  StopMusic();
  leftThroughResult_ = true;
  SwitchScene(scene, fadeSeconds);
}

}  // namespace dd
