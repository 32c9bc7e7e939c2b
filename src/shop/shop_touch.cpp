/*
 * Turns touches on the shop window into actions in two phases. A press shrinks the buttons under
 * the point, then tests the shelf grid, where a good's popup or the banner's page opens at once.
 * The release takes the flagged buttons and hands each one's action to ReleaseButtonThen.
 */
#include <utility>

#include "platform/engine/button_motion.h"
#include "screen/scene_switch.h"
#include "shop/shop.h"
#include "shop/shop_goods.h"
#include "state/game_sound.h"
#include "state/host_calls.h"
#include "state/info.h"

namespace dd {

namespace {

constexpr float kLeave = 0.1f;
// The third column's bottom cell: column 2, row 2 gives 2 * 3 + 2 + 1 = 9 in ShelfCellAt.
constexpr int kBannerCell = 9;

}  // namespace

bool Shop::TouchBegan(Vec2 point) {
  // An open popup takes every touch through its own buttons.
  if (popupOpen_) return false;
  for (ShopButton button : touches_.Began(point.x, point.y)) {
    const ShopButtonEntry& entry = ShopButtonFor(button);
    if (entry.clickSound) PlayEffect("se_push_btn.wav");
    ShrinkPressedButton(board_->GetChildByTag(entry.tag));
  }
  const int cell = ShelfCellAt(point.x, point.y);
  if (IsGoodCell(cell)) {
    OpenItemPopup(cell);
  } else if (cell == kBannerCell) {
    OpenAdFreeEditionPage();
  }
  return true;
}

void Shop::TouchEnded(Vec2) {
  for (ShopButton button : touches_.Ended()) Act(button);
}

void Shop::Act(ShopButton button) {
  // The lambdas capture this, so the shop must still exist when the chosen one runs.
  std::function<void()> then;
  switch (button) {
    case ShopButton::kBack:
      then = [this] { GoBack(); };
      break;
    case ShopButton::kStart:
      then = [this] { Start(); };
      break;
    case ShopButton::kBag:
      then = [this] { enterInven(); };
      break;
    case ShopButton::kLevelUp:
      then = [this] { LevelUp(); };
      break;
    case ShopButton::kCharacter:
      then = [this] { ChangeCharacter(); };
      break;
    case ShopButton::kWaiting:
      then = [this] { ChangeWaitingCharacter(); };
      break;
  }
  ReleaseButtonThen(board_->GetChildByTag(ShopButtonFor(button).tag), std::move(then));
}

void Shop::GoBack() {
  SwitchScene(g_Info.returnToTreasureRoom ? "CollectingRoomScene" : "RankScene", kLeave);
}

void Shop::Start() {
  // GoBack can lead to the same scene but leaves this flag alone.
  g_Info.openDungeonList = true;
  SwitchScene("RankScene", kLeave);
}

void Shop::enterInven() {
  SwitchScene("SceneInven", kLeave);
}

}  // namespace dd
