/*
 * Builds the treasure room's picture once, from the record in g_Info and the counts in the store.
 * Init refuses to start without a store and a director, because the building steps use both
 * unchecked. Everything then hangs on the board, which is laid out in 480 by 800 units and scaled
 * to the window as a whole. The sprites and labels kept as raw pointers belong to that tree, and
 * the touch code finds the buttons in it by tag.
 */
#include "treasure_room/collecting_room_scene.h"

#include <string>
#include <utility>

#include "dungeon/run_end_boss_chest.h"
#include "platform/engine/screen_scene.h"
#include "platform/key_value_store.h"
#include "platform/services.h"
#include "screen/stage.h"
#include "state/data_keys.h"
#include "state/stored_ranges.h"
#include "treasure_room/treasure_table.h"

namespace dd {

namespace {

struct ButtonLook {
  RoomButton button;
  const char* file;
  Rect cell;
  Vec2 place;
};

// Where each button is drawn, in board units. The areas that react to touch are kept apart in the
// RoomButtons table, in other units, so moving a button means changing both.
constexpr ButtonLook kButtonLooks[] = {
    {RoomButton::kBack, "img_btn_common(62x66).png", {186, 66, 62, 66}, {33, 762}},
    {RoomButton::kStart, "img_btn_big(303x86).png", {0, 0, 303, 86}, {325.5f, 46}},
    {RoomButton::kBag, "img_btn_middle.png", {0, 0, 167, 88}, {85.5f, 46}},
};

constexpr const char* kGaugeFile = "img_collectiong_gage.png";
// The bar waits a second, then stretches to the collection's share with a spring.
constexpr float kGaugeDelay = 1.0f;
constexpr float kGaugeGrow = 1.0f;
constexpr float kGaugeSpring = 0.4f;
constexpr float kSlotPictureScale = 0.75f;

}  // namespace

std::shared_ptr<Scene> CollectingRoomScene::scene() {
  return SceneOfScreen<CollectingRoomScene>("CollectingRoomScene");
}

std::shared_ptr<CollectingRoomScene> CollectingRoomScene::create() {
  return CreateScreenLayer<CollectingRoomScene>();
}

bool CollectingRoomScene::Init() {
  if (!Platform().store || !Platform().director) return false;
  InitImages();
  ScheduleUpdate();
  SetTouchEnabled(true);
  return true;
}

// The board must come first, since the other steps add their pictures to it. The gold comes last
// and so lies over what shares its level.
void CollectingRoomScene::InitImages() {
  BuildBoard();
  BuildButtons();
  BuildGauge();
  BuildSlots();
  BuildGold();
}

void CollectingRoomScene::BuildBoard() {
  auto board = Sprite::Create("img_whiteboard.png", Rect{0, 0, 480, 800});
  board->SetColor({66, 40, 30});
  board->SetAnchorPoint({0, 0});
  board->SetPosition(0, 0);
  const Vec2 scale = StageScale(Platform().director->DesignSize());
  board->SetScale(scale.x, scale.y);
  board_ = AddChild(std::move(board));

  auto background = Sprite::Create("img_collecting_room_bg.png", Rect{0, 0, 480, 800});
  background->SetAnchorPoint({0, 0});
  background->SetPosition(0, 0);
  board_->AddChild(std::move(background), 1);

  auto title = Sprite::Create("img_common_title.png", Rect{214, 66, 214, 66});
  title->SetPosition(174, 762);
  board_->AddChild(std::move(title), 2);

  auto panel = Sprite::Create("img_whiteboard.png", Rect{0, 0, 460, 230});
  panel->SetAnchorPoint({0, 0});
  panel->SetPosition(10, 438);
  // The panel's own sheet is invisible; it serves as the frame in which ShowTreasure places a
  // picture and two texts. Level 10 puts it above the slots and buttons.
  panel->SetOpacity(0);
  infoPanel_ = board_->AddChild(std::move(panel), 10);
}

void CollectingRoomScene::BuildButtons() {
  for (const ButtonLook& look : kButtonLooks) {
    auto button = Sprite::Create(look.file, look.cell);
    button->SetPosition(look.place);
    // The tag comes from the touch table, so a press can find the sprite that belongs to its
    // button.
    board_->AddChild(std::move(button), 2, RoomButtonFor(look.button).tag);
  }
}

void CollectingRoomScene::BuildGauge() {
  auto frame = Sprite::Create(kGaugeFile, Rect{0, 0, 477, 54});
  frame->SetAnchorPoint({0.5f, 0});
  frame->SetPosition(240, 670);
  board_->AddChild(std::move(frame), 2);

  auto bar = Sprite::Create(kGaugeFile, Rect{0, 54, 354, 54});
  // Anchored at its left edge, the bar grows to the right from x 62 and not from its middle.
  bar->SetAnchorPoint({0, 0});
  bar->SetPosition(62, 670);
  // Starts with no width and stays so during the delay. A share of 0.5 would end at 177 of the
  // bar's 354 units, after swinging past that on the way.
  bar->SetScaleX(0);
  gaugeBar_ = board_->AddChild(std::move(bar), 1);
  const float share = CollectionGauge(g_Info.treasureCount);
  gaugeBar_->RunAction(Sequence::Create(
      {DelayTime::Create(kGaugeDelay),
       EaseElasticOut::Create(ScaleTo::Create(kGaugeGrow, share, 1), kGaugeSpring)}));
}

// Treasures are numbered from 1 while the arrays start at 0, hence t - 1 throughout. A treasure
// not yet found keeps the locked picture and gets no label, so its entry in countLabels_ stays
// null.
void CollectingRoomScene::BuildSlots() {
  KeyValueStore& store = *Platform().store;
  for (int t = 1; t <= kTreasureCount; ++t) {
    auto slot = Sprite::Create("img_treasure_unlock_icon(98x94).png", Rect{0, 0, 98, 94});
    const BoardPoint place = SlotPlace(t);
    slot->SetPosition(place.x, place.y);
    Sprite* shown = board_->AddChild(std::move(slot), 2, SlotTag(t));
    slots_[t - 1] = shown;
    if (!g_Info.treasureFound[t - 1]) continue;

    shown->SetDisplayFrame(TreasureFrame(t));
    // The count label is added to the slot below, so it shrinks by the same factor.
    shown->SetScale(kSlotPictureScale);
    // The record knows what was found; the store holds the count a run has just raised.
    const int count = ReadInRange(store, DataKey::kTreasureCnt, t);
    // The font sheet starts at '/', the character just before '0', so the text may hold only
    // characters from there on.
    auto label = AtlasLabel::Create(TreasureCountText(t, count), "font_no_common.png", 16, 20, '/');
    label->SetPosition(10, 10);
    countLabels_[t - 1] = shown->AddChild(std::move(label), 9999);
  }
}

void CollectingRoomScene::BuildGold() {
  // The gold sits on a clear sheet over the whole board, above every picture of the room.
  auto sheet = Node::Create();
  sheet->SetContentSize({480, 800});
  Node* over = board_->AddChild(std::move(sheet), 2);
  auto gold = AtlasLabel::Create(std::to_string(g_Info.money), "font_no_common.png", 16, 20, '/');
  // Longer amounts start further left to keep the right end at 460: four digits of 16 units are 64
  // wide, which gives x 396. The place is worked out once, as the gold does not change in this
  // room.
  gold->SetPosition(460 - gold->ContentSize().width, 736);
  goldLabel_ = over->AddChild(std::move(gold), 100);
}

// Used for both the slot and the info panel, so the two show the same cell. The casts are needed
// because braces do not allow an int variable to narrow to float.
SpriteFrame CollectingRoomScene::TreasureFrame(int treasure) {
  const PictureCell cell = TreasurePicture(treasure);
  return {LoadTexture(cell.file),
          Rect{static_cast<float>(cell.x), static_cast<float>(cell.y),
               static_cast<float>(cell.width), static_cast<float>(cell.height)}};
}

// A number outside 1 to kTreasureCount gives null instead of reading past the array.
Sprite* CollectingRoomScene::Slot(int treasure) const {
  return treasure >= 1 && treasure <= kTreasureCount ? slots_[treasure - 1] : nullptr;
}

AtlasLabel* CollectingRoomScene::CountLabel(int treasure) const {
  return treasure >= 1 && treasure <= kTreasureCount ? countLabels_[treasure - 1] : nullptr;
}

}  // namespace dd
