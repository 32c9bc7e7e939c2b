/*
 * Builds the scrolling dungeon list and leads from a start button to the run or to the bag-full
 * notice. Pictures, stars and the start menu all hang on one panel, so placing the panel moves
 * them together. Start finds the row in the sender's tag, looks at the bag afresh and stores the
 * chosen level and area in g_Info before it branches, so the notice's yes has nothing left to do
 * but change scene.
 */
#include "hub/list_scroll.h"
#include "hub/rank_scene.h"
#include "hub/run_start.h"
#include "platform/services.h"
#include "screen/notice_box.h"
#include "state/game_sound.h"
#include "state/info.h"

namespace dd {

namespace {

constexpr int kListTag = 9;
constexpr int kNoticeTag = 12;
constexpr const char* kRowSheet = "img_dungeon_list(429x82).png";
constexpr const char* kStartSheet = "img_btn_common(62x66).png";
constexpr const char* kStarSheet = "img_star01(37x36).png";
constexpr const char* kBagFullText = "Due to Your equipment's slot is full, you can't get rewards";

}  // namespace

void RankScene::BuildList() {
  auto panel = Sprite::Create("img_whiteboard.png", Rect{0, 0, 429, 820});
  panel->SetColor({0, 0, 0});
  panel->SetAnchorPoint({0, 1});
  // Order 0 keeps the panel beneath the background at 1, so rows scroll under the frame.
  listPanel_ = board_->AddChild(std::move(panel), 0, kListTag);
  PlaceList();

  auto menu = Menu::Create();
  menu->SetPosition(0, 0);
  for (int row = 0; row < kRows; ++row) {
    const bool open = flags_.RowUnlocked(row);
    // Rows lie 84 apart, counted down from the top: the picture centres run from 779 for row 0 to
    // 23 for row 9.
    const float shift = 84.0f * static_cast<float>(row);
    auto picture =
        Sprite::Create(kRowSheet, open ? Rect{0, 82.0f * row, 429, 82} : Rect{0, 820, 429, 82});
    picture->SetPosition(214.5f, 779 - shift);
    rowPictures_[row] = listPanel_->AddChild(std::move(picture), 1);
    // A locked row gets no button and no stars. Its entries stay null, so code that walks the
    // arrays must test them.
    if (!open) continue;

    auto start = MenuItemImage::Create(Picture(kStartSheet, Rect{0, 132, 62, 66}),
                                       Picture(kStartSheet, Rect{62, 132, 62, 66}),
                                       [this](Node* sender) { Start(sender); });
    start->SetPosition(370, 780 - shift);
    start->SetTag(row);
    dungeonButtons_[row] = static_cast<MenuItem*>(menu->AddItem(std::move(start)));

    for (int star = 1; star <= 3; ++star) {
      // The lit star is the sheet's left cell and the unlit one starts at 37. The three stars of a
      // row stand at x 246, 283 and 320.
      const float cellX = flags_.StarLit(row, star) ? 0.0f : 37.0f;
      auto sprite = Sprite::Create(kStarSheet, Rect{cellX, 0, 37, 36});
      sprite->SetPosition(246 + 37.0f * (star - 1), 781 - shift);
      stars_[row][star - 1] = listPanel_->AddChild(std::move(sprite), 1);
    }
  }
  listPanel_->AddChild(std::move(menu), 2);
}

void RankScene::CullStartButtons() {
  const RowBand band = StartButtonBand(touches_.ListY());
  for (int row = 0; row < kRows; ++row) {
    if (dungeonButtons_[row]) dungeonButtons_[row]->SetVisible(band.Contains(row));
  }
}

void RankScene::Start(Node* sender) {
  // While the notice is up another start is ignored, so the level and area it asks about cannot
  // change beneath it.
  if (touches_.BagNoticeShown() || !sender) return;
  PlayEffect("se_push_btn.wav");
  EmptyInvenCheck();
  const RunStart start = ChooseRunStart(flags_, sender->Tag(), emptyInven_);
  g_Info.dungeonLv = start.dungeonLv;
  g_Info.dungeonArea = start.dungeonArea;
  if (start.bagFullNotice) {
    ShowBagNotice();
  } else {
    enterDungeon();
  }
}

void RankScene::EmptyInvenCheck() {
  emptyInven_ = BagHasFreeSlot(*Platform().store);
}

void RankScene::ShowBagNotice() {
  touches_.SetBagNoticeShown(true);
  g_Info.noticeOpen = true;

  // As wide as the game's other notices' texts and centred the same way: in a narrower box our
  // font needs a fourth line, which the box cuts off.
  ShowNotice(*board_, {{240, 400}, 2, kNoticeTag},
             {{kBagFullText, {25, 50}, 16, {240, 70}, TextAlignH::kCenter}},
             {{200, 30},
              {{kNoticeYes, [this](Node*) { enterDungeon(); }},
               {NoticeButton::kNo, [this](Node*) { RemoveNotice(); }}},
              2});
}

void RankScene::RemoveNotice() {
  touches_.SetBagNoticeShown(false);
  g_Info.noticeOpen = false;
  board_->RemoveChildByTag(kNoticeTag);
}

}  // namespace dd
