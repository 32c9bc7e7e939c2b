/*
 * Sets up the hub and builds its fixed pictures. Init loads the data first, because the building
 * steps read the list position, the clear flags, the gold and the selected character from it.
 * Nearly everything hangs on board_, which is scaled to the window, so the children are placed in
 * 480 × 800 board units. AddChild takes over each node, and the scene keeps plain pointers to
 * those it needs later.
 */
#include "hub/rank_scene.h"

#include <string>

#include "platform/clock.h"
#include "platform/engine/screen_scene.h"
#include "platform/key_value_store.h"
#include "platform/random.h"
#include "platform/services.h"
#include "screen/stage.h"
#include "state/game_sound.h"
#include "state/info.h"
#include "state/record_loader.h"

namespace dd {

namespace {

struct ButtonLook {
  HubButton button;
  const char* file;
  Rect cell;
  Vec2 place;
};

// These are the drawn places. The touch rectangles and tags come from HubButtons(), so moving a
// button here does not move where it reacts.
constexpr ButtonLook kButtonLooks[] = {
    {HubButton::kBig, "img_btn_big(303x86).png", {0, 258, 303, 86}, {325.5f, 46}},
    {HubButton::kBag, "img_btn_middle.png", {0, 0, 167, 88}, {85.5f, 46}},
    {HubButton::kShop, "img_rank_btn_shop.png", {0, 0, 201, 78}, {362.5f, 149}},
    {HubButton::kCredits, "img_btn_common(62x66).png", {0, 0, 62, 66}, {315, 765}},
    {HubButton::kPrologue, "img_btn_common(62x66).png", {62, 0, 62, 66}, {379, 765}},
    {HubButton::kOptions, "img_btn_common(62x66).png", {186, 0, 62, 66}, {443, 765}},
    {HubButton::kUpArrow, "img_btn_arrow(52x50).png", {0, 0, 52, 50}, {219, 228}},
    {HubButton::kDownArrow, "img_btn_arrow(52x50).png", {0, 0, 52, 50}, {219, 142}},
};

// The portraits of the five characters: four cells of one sheet, the viking on her own.
Rect PortraitCell(int character) {
  switch (character) {
    case 1:
      return {153, 0, 153, 154};
    case 2:
      return {0, 154, 153, 154};
    case 3:
      return {153, 154, 153, 154};
    // Takes character 0 and any number without a case of its own; BuildPortraitAndGold picks the
    // viking's separate sheet before coming here.
    default:
      return {0, 0, 153, 154};
  }
}

}  // namespace

std::shared_ptr<Scene> RankScene::scene() {
  return SceneOfScreen<RankScene>("RankScene");
}

std::shared_ptr<RankScene> RankScene::create() {
  return CreateScreenLayer<RankScene>();
}

bool RankScene::Init() {
  // Tested before anything else, since InitData dereferences the store and BuildBoard the
  // director.
  if (!Platform().store || !Platform().director) return false;
  StopMusic();
  InitData();
  InitImages();
  ScheduleUpdate();
  SetTouchEnabled(true);
  return true;
}

void RankScene::InitData() {
  KeyValueStore& store = *Platform().store;
  LoadOrInitialiseRecord(g_Info, store);
  // Answering the bag notice with yes leaves this flag set in the global record, so a new hub
  // clears it here.
  g_Info.noticeOpen = false;
  g_Info.openDungeonList = false;
  touches_.Reset();
  flags_ = ClearFlags::Read(store);
  emptyInven_ = true;
  if (Platform().rng && Platform().clock) {
    Platform().rng->Seed(static_cast<long>(Platform().clock->NowSeconds()));
  }
}

void RankScene::InitImages() {
  BuildBoard();
  BuildButtons();
  BuildPortraitAndGold();
  BuildList();
  // Culls once now, so the right start buttons are hidden before the first Update.
  CullStartButtons();
}

void RankScene::BuildBoard() {
  auto board = Sprite::Create("img_whiteboard.png", Rect{0, 0, 480, 800});
  board->SetColor({66, 40, 30});
  // Anchored at its lower-left corner, so scaling keeps that corner at the window's origin.
  board->SetAnchorPoint({0, 0});
  board->SetPosition(0, 0);
  const Size window = Platform().director->DesignSize();
  const Vec2 scale = StageScale(window);
  board->SetScale(scale.x, scale.y);
  board_ = AddChild(std::move(board));

  auto background = Sprite::Create("img_rank_bg.png", Rect{0, 0, 480, 800});
  background->SetAnchorPoint({0, 0});
  background->SetPosition(0, 0);
  board_->AddChild(std::move(background), 1);

  auto title = Sprite::Create("img_common_title.png", Rect{0, 0, 214, 66});
  title->SetPosition(109, 765);
  board_->AddChild(std::move(title), 2);
}

void RankScene::BuildButtons() {
  for (const ButtonLook& look : kButtonLooks) {
    auto button = Sprite::Create(look.file, look.cell);
    button->SetPosition(look.place);
    // Both arrows use the same sheet cell; the down arrow is the up arrow turned over.
    if (look.button == HubButton::kDownArrow) button->SetFlipY(true);
    board_->AddChild(std::move(button), 2, HubButtonFor(look.button).tag);
  }
}

void RankScene::BuildPortraitAndGold() {
  const int character = g_Info.selectedChar;
  auto portrait = character == kViking
                      ? Sprite::Create("img_cha_tumbnail02(153x154).png", Rect{0, 0, 153, 154})
                      : Sprite::Create("img_cha_tumbnail01(153x154).png", PortraitCell(character));
  portrait->SetPosition(96.5f, 188);
  board_->AddChild(std::move(portrait), 2);

  auto gold = AtlasLabel::Create(std::to_string(g_Info.money), "font_no_common.png", 16, 20, '/');
  // Moves left by the label's own width, so a longer number grows to the left.
  gold->SetPosition(443 - gold->ContentSize().width, 201);
  goldLabel_ = board_->AddChild(std::move(gold), 100);
}

MenuItem* RankScene::DungeonButton(int row) const {
  return row >= 0 && row < kRows ? dungeonButtons_[row] : nullptr;
}

Node* RankScene::BagNotice() const {
  // 12 is kNoticeTag in rank_scene_list.cpp; the two must stay equal, or an open notice is not
  // found.
  return board_ ? board_->GetChildByTag(12) : nullptr;
}

void RankScene::PlaceList() {
  listPanel_->SetPosition(25, touches_.ListY());
}

}  // namespace dd
