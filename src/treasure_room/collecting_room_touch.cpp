#include <functional>
#include <utility>

#include "app/scene_registry.h"
#include "platform/engine/button_motion.h"
#include "state/game_sound.h"
#include "treasure_room/collecting_room_scene.h"
#include "treasure_room/treasure_table.h"

namespace dd {

namespace {

constexpr float kLeave = 0.1f;

// Name colours of the four groups of three treasures.
constexpr Color3B kGroupColors[4] = {{0, 255, 0}, {0, 0, 255}, {255, 127, 0}, {255, 0, 0}};

struct TextPlace {
  Vec2 centre;
  Size box;
};

// The first name is short and has a narrow box; every other one needs the wide box, whose left
// edge lines up with the narrow one's.
TextPlace NamePlace(int treasure) {
  if (treasure == 1) return {{306.7f, 153.3f}, {190, 50}};
  return {{353.8f, 153.3f}, {290, 50}};
}

// The three longest effects wrap onto a third line, so their box is taller; its top stays put.
TextPlace EffectPlace(int treasure) {
  if (treasure == 4 || treasure == 6 || treasure == 7) return {{306.7f, 104.5f}, {190, 70}};
  return {{306.7f, 115.0f}, {190, 50}};
}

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
  if (treasure != 0 && g_Info.treasureFound[treasure - 1]) ShowTreasure(treasure);
  return true;
}

void CollectingRoomScene::TouchEnded(Vec2) {
  for (RoomButton button : touches_.Ended()) Act(button);
}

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
  infoPanel_->RemoveAllChildren();
  auto picture = Sprite::CreateWithFrame(TreasureFrame(treasure));
  picture->SetPosition(92, 115);
  infoPanel_->AddChild(std::move(picture), 0, kPanelPictureTag);

  const TreasureText& text = TreasureTextOf(treasure);
  const TextPlace namePlace = NamePlace(treasure);
  auto name = Label::Create(text.name, "", 18, namePlace.box, TextAlignH::kLeft, TextAlignV::kTop);
  name->SetPosition(namePlace.centre);
  name->SetColor(kGroupColors[TreasureGroup(treasure)]);
  infoPanel_->AddChild(std::move(name));

  const TextPlace effectPlace = EffectPlace(treasure);
  auto effect =
      Label::Create(text.effect, "", 16, effectPlace.box, TextAlignH::kLeft, TextAlignV::kTop);
  effect->SetPosition(effectPlace.centre);
  effect->SetColor({255, 255, 255});
  infoPanel_->AddChild(std::move(effect));
}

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
