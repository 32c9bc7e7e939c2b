#include <algorithm>

#include "inventory/scene_inven.h"
#include "platform/key_value_store.h"
#include "platform/services.h"
#include "screen/scene_switch.h"
#include "state/data_keys.h"
#include "state/game_sound.h"
#include "state/info.h"

namespace dd {
namespace {

constexpr float kPress = 0.1f;
constexpr float kLeave = 0.1f;
constexpr float kGridLowest = 190;
constexpr float kGridHighest = 285;

}  // namespace

bool SceneInven::TouchBegan(Vec2 point) {
  if (!popupOpen_ && kBackArea.Contains(point)) {
    PlayEffect("se_push_btn.wav");
    if (Node* back = board_->GetChildByTag(kBackButtonTag)) {
      back->RunAction(ScaleTo::Create(kPress, 0.9f));
    }
    backPressed_ = true;
  }
  touchStartY_ = point.y;
  gridStartY_ = bagGrid_->Position().y;
  return true;
}

void SceneInven::TouchMoved(Vec2 point) {
  const float y = gridStartY_ + (point.y - touchStartY_);
  bagGrid_->SetPositionY(std::clamp(y, kGridLowest, kGridHighest));
}

void SceneInven::TouchEnded(Vec2) {
  if (!backPressed_) return;
  backPressed_ = false;
  if (Node* back = board_->GetChildByTag(kBackButtonTag)) {
    back->RunAction(ScaleTo::Create(kPress, 1));
  }
  GoBack();
}

void SceneInven::GoBack() {
  // The hub reloads the record from the store as soon as it is built: the gold must be there.
  // Gold and equipment go together, so a failed save leaves the hub showing neither changed.
  StoreTransaction saving(*Platform().store);
  Platform().store->SetInt(keys::Money(), g_Info.money);
  if (Node* back = board_->GetChildByTag(kBackButtonTag)) back->StopAllActions();
  SwitchScene("RankScene", kLeave);
  SaveOnExit(*Platform().store, Records(), Character());
  saving.Commit();
}

void SceneInven::Update(float) {
  for (const auto& item : itemList_) {
    if (item->frameSprite && item->slot != 0) item->frameSprite->SetPosition(SlotPlace(item->slot));
  }
}

}  // namespace dd
