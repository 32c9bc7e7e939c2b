/*
 * Handles touches in the treasure room. On touch down, touches_ reports the buttons hit, which
 * shrink and may click, and a found treasure under the finger is shown in the panel at once. On
 * release, touches_ hands back the buttons to act on, and Act plays the release motion before the
 * scene changes. The flag that brings a shop back to this room is set already at touch down.
 */
#include <functional>
#include <utility>

#include "platform/engine/button_motion.h"
#include "screen/scene_switch.h"
#include "state/game_sound.h"
#include "treasure_room/collecting_room_scene.h"
#include "treasure_room/treasure_table.h"

namespace dd {

namespace {

constexpr float kLeave = 0.1f;

// Name colours of the four groups of three treasures.
constexpr Color3B kGroupColors[4] = {{0, 255, 0}, {0, 0, 255}, {255, 127, 0}, {255, 0, 0}};

}  // namespace

bool CollectingRoomScene::TouchBegan(Vec2 point) {
  for (RoomButton button : touches_.Began(point.x, point.y)) {
    const RoomButtonEntry& entry = RoomButtonFor(button);
    if (entry.clickSound) PlayEffect("se_push_btn.wav");
    ShrinkPressedButton(board_->GetChildByTag(entry.tag));
    // A shop reached after the inventory (through a run's result) comes back here.
    if (button == RoomButton::kBag) g_Info.returnToTreasureRoom = true;
  }
  const int treasure = SlotAt(point.x, point.y);
  // SlotAt gives 0 between slots, so that test must come first or the index would be -1. Slots not
  // yet found leave the panel as it was.
  if (treasure != 0 && g_Info.treasureFound[treasure - 1]) ShowTreasure(treasure);
  return true;
}

void CollectingRoomScene::TouchEnded(Vec2) {
  for (RoomButton button : touches_.Ended()) Act(button);
}

// The scene change is passed on as a callback so that the button's motion comes first. The
// callback holds a plain this, so the room must still exist when it runs.
void CollectingRoomScene::Act(RoomButton button) {
  std::function<void()> then;
  switch (button) {
    case RoomButton::kBack:
      then = [this] { GoBack(); };
      break;
    case RoomButton::kStart:
      then = [this] { Start(); };
      break;
    case RoomButton::kBag:
      then = [this] { enterInven(); };
      break;
  }
  ReleaseButtonThen(board_->GetChildByTag(RoomButtonFor(button).tag), std::move(then));
}

void CollectingRoomScene::ShowTreasure(int treasure) {
  // Clears the previous treasure first; otherwise pictures and texts would pile up in the panel.
  infoPanel_->RemoveAllChildren();
  auto picture = Sprite::CreateWithFrame(TreasureFrame(treasure));
  picture->SetPosition(92, 115);
  infoPanel_->AddChild(std::move(picture), 0, kPanelPictureTag);

  const TreasureText& text = TreasureTextOf(treasure);
  const TextPlace namePlace = TreasureNamePlace(treasure);
  auto name = Label::Create(text.name, "", 18, namePlace.box, TextAlignH::kLeft, TextAlignV::kTop);
  name->SetPosition(namePlace.centre);
  // TreasureGroup must stay within 0 to 3, the entries of the colour table.
  name->SetColor(kGroupColors[TreasureGroup(treasure)]);
  infoPanel_->AddChild(std::move(name));

  const TextPlace effectPlace = TreasureEffectPlace(treasure);
  auto effect =
      Label::Create(text.effect, "", 16, effectPlace.box, TextAlignH::kLeft, TextAlignV::kTop);
  effect->SetPosition(effectPlace.centre);
  effect->SetColor({255, 255, 255});
  infoPanel_->AddChild(std::move(effect));
}

// Back and start both lead to the hub; only the bag goes elsewhere.
void CollectingRoomScene::GoBack() {
  SwitchScene("RankScene", kLeave);
}

void CollectingRoomScene::Start() {
  SwitchScene("RankScene", kLeave);
}

void CollectingRoomScene::enterInven() {
  SwitchScene("SceneInven", kLeave);
}

}  // namespace dd
