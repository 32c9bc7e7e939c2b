/*
 * Turns touches into button presses, list movement and scene changes. HubTouches decides which
 * buttons react and where the list stands; the scene plays the clicks, shrinks the pressed nodes
 * and acts on release. The arrows work differently: they move the list frame by frame in Update
 * while held.
 */
#include <utility>

#include "hub/rank_scene.h"
#include "platform/engine/button_motion.h"
#include "screen/scene_switch.h"
#include "state/game_sound.h"
#include "state/info.h"

namespace dd {

namespace {

constexpr float kPress = 0.1f;
constexpr float kLeave = 0.1f;

void Leave(const char* screen) {
  SwitchScene(screen, kLeave);
}

}  // namespace

bool RankScene::TouchBegan(Vec2 point) {
  for (HubButton button : touches_.Began(point.x, point.y)) {
    const HubButtonEntry& entry = HubButtonFor(button);
    if (entry.clickSound) PlayEffect("se_push_btn.wav");
    ShrinkPressedButton(board_->GetChildByTag(entry.tag));
    // A shop reached from here goes back to the hub, not to the treasure room.
    if (button == HubButton::kShop) g_Info.returnToTreasureRoom = false;
  }
  return true;
}

void RankScene::TouchMoved(Vec2 point) {
  if (touches_.Moved(point.y)) PlaceList();
}

void RankScene::TouchEnded(Vec2) {
  // Act does nothing for the arrows, so they are restored here. The actions stop first, or a
  // shrink still running would overwrite the scale of 1.
  for (HubButton arrow : {HubButton::kUpArrow, HubButton::kDownArrow}) {
    if (Node* node = board_->GetChildByTag(HubButtonFor(arrow).tag)) {
      node->StopAllActions();
      node->SetScale(1);
    }
  }
  for (HubButton button : touches_.Ended()) Act(button);
  // Runs on every release, whether or not these two were pressed; one already at scale 1 stays as
  // it is.
  for (HubButton button : {HubButton::kPrologue, HubButton::kOptions}) {
    if (Node* node = board_->GetChildByTag(HubButtonFor(button).tag)) {
      node->RunAction(ScaleTo::Create(kPress, 1));
    }
  }
}

void RankScene::Act(HubButton button) {
  Node* node = board_->GetChildByTag(HubButtonFor(button).tag);
  std::function<void()> then;
  switch (button) {
    case HubButton::kBig:
      then = [] { Leave("CollectingRoomScene"); };
      break;
    case HubButton::kBag:
      then = [this] { enterInven(); };
      break;
    case HubButton::kShop:
      then = [this] { enterShop(); };
      break;
    case HubButton::kPrologue:
      then = [] {
        // Init stops the music for the hub, so the opening's track is started here on the way out.
        PlayMusic("bg_title_opening.mp3");
        Leave("OpeningScene");
      };
      break;
    case HubButton::kCredits:
      then = [this] { CreditsPage(); };
      break;
    case HubButton::kOptions:
      then = [this] { OptionPage(); };
      break;
    case HubButton::kUpArrow:
    case HubButton::kDownArrow:
      return;
  }
  ReleaseButtonThen(node, std::move(then));
}

void RankScene::Update(float) {
  // The arrows change the list position without a touch moving, so the panel is placed and the
  // buttons culled every frame, after the step.
  touches_.Frame();
  PlaceList();
  CullStartButtons();
}

void RankScene::enterDungeon() {
  Leave("MapLayer");
}

void RankScene::enterShop() {
  Leave("Shop");
}

void RankScene::enterInven() {
  Leave("SceneInven");
}

}  // namespace dd
