/*
 * Builds the shop's standing picture and redraws the parts that change. Init runs data, pictures
 * and texts in that order, since the pictures hang on the board and FontSet clears a sheet that
 * the picture step makes. The board and the text sheet are siblings stretched by the same factor,
 * so both take 480 by 800 coordinates. After a change of gold, level or goods, FontSet rebuilds
 * the texts; a change of party needs ShowPortraits as well. The node tree owns the sprites, and
 * the class keeps plain pointers to them.
 */
#include "shop/shop.h"

#include "characters/player_state.h"
#include "characters/roster.h"
#include "platform/clock.h"
#include "platform/engine/screen_scene.h"
#include "platform/key_value_store.h"
#include "platform/random.h"
#include "platform/services.h"
#include "platform/text_format.h"
#include "screen/stage.h"
#include "shop/party_rules.h"
#include "shop/shop_goods.h"
#include "state/data_keys.h"
#include "state/info.h"
#include "state/stored_ranges.h"

namespace dd {

namespace {

constexpr const char* kIconSheet = "img_shop_icon01(105x105).png";
// Positions of the grid cells, 105 apart like the icons' width, indexed by column or row less one.
// Rows count downwards, so row 1 has the greatest y.
constexpr float kCellX[] = {81.5f, 186.5f, 291.5f, 396.5f};
constexpr float kCellY[] = {377.5f, 272.5f, 167.5f};
constexpr int kBannerCell = 9;
constexpr int kEmptyCell = 12;
constexpr float kBannerScale = 0.78f;

struct ButtonLook {
  ShopButton button;
  const char* file;
  Rect cell;
  Vec2 place;
};

// These are the pictures only: BuildButtons takes just the tag from ShopButtonFor, whose own rect
// aims the keys. Moving a button here does not move that rect.
constexpr ButtonLook kButtonLooks[] = {
    {ShopButton::kBack, "img_btn_common(62x66).png", {186, 66, 62, 66}, {33, 762}},
    {ShopButton::kStart, "img_btn_big(303x86).png", {0, 0, 303, 86}, {325.5f, 46}},
    {ShopButton::kBag, "img_btn_middle.png", {0, 0, 167, 88}, {85.5f, 46}},
    {ShopButton::kLevelUp, "img_shop_btn_upgrade(256x64).png", {0, 0, 256, 64}, {324, 584}},
    {ShopButton::kCharacter, "img_shop_btn_pet(126x64).png", {0, 0, 126, 64}, {259, 510}},
    {ShopButton::kWaiting, "img_shop_btn_pet(126x64).png", {126, 0, 126, 64}, {389, 510}},
};

}  // namespace

std::shared_ptr<Scene> Shop::scene() {
  return SceneOfScreen<Shop>("Shop");
}

std::shared_ptr<Shop> Shop::create() {
  return CreateScreenLayer<Shop>();
}

// Returns false before anything is built when the store or the director is missing, because
// BuildBoard and FontSet use them without a check.
bool Shop::Init() {
  if (!Platform().store || !Platform().director) return false;
  InitData();
  InitImages();
  FontSet();
  // The frame update has nothing to do; the shop runs on touches and actions alone.
  ScheduleUpdate();
  SetTouchEnabled(true);
  return true;
}

void Shop::InitData() {
  // Both services are optional here; without either one the seeding is skipped.
  if (Platform().rng && Platform().clock) {
    Platform().rng->Seed(static_cast<long>(Platform().clock->NowSeconds()));
  }
  touches_ = ShopTouches();
  popupOpen_ = false;
  resultNoticeOpen_ = false;
  boxRunning_ = false;
  lastRouletteIcon_ = -1;
  RebuildHero();
}

// Refreshes the two figures behind the CON line. BuyItem also calls it before a purchase, so the
// capacity it passes on is that of the hero active now.
void Shop::RebuildHero() {
  activeHero_ = PlayerState::createPlayer(0);
  consumablesHeld_ = ConsumablesHeld(g_Info);
}

int Shop::TotalCon() const {
  return activeHero_ ? activeHero_->totalCon : 0;
}

void Shop::InitImages() {
  BuildBoard();
  BuildButtons();
  BuildCells();
  ShowPortraits();
}

void Shop::BuildBoard() {
  // A window of 960 by 800 design points gives a scale of 2 by 1, and the board's children are
  // stretched with it.
  const Vec2 scale = StageScale(Platform().director->DesignSize());
  auto board = Sprite::Create("img_whiteboard.png", Rect{0, 0, 480, 800});
  board->SetColor({66, 40, 30});
  board->SetAnchorPoint({0, 0});
  board->SetScale(scale.x, scale.y);
  board_ = AddChild(std::move(board));

  auto background = Sprite::Create("img_shop_bg.png", Rect{0, 0, 480, 800});
  background->SetAnchorPoint({0, 0});
  board_->AddChild(std::move(background), 1);

  auto title = Sprite::Create("img_common_title.png", Rect{214, 0, 214, 66});
  title->SetPosition(174, 762);
  board_->AddChild(std::move(title), 2);

  // The texts lie on their own clear sheet above the board, so a refresh can drop them all.
  auto labels = Node::Create();
  // The sheet is not a child of the board, so it needs the stretch on its own for label positions
  // to match the pictures.
  labels->SetContentSize({480, 800});
  labels->SetScale(scale.x, scale.y);
  labels_ = AddChild(std::move(labels), 1);
}

void Shop::BuildButtons() {
  for (const ButtonLook& look : kButtonLooks) {
    auto button = Sprite::Create(look.file, look.cell);
    button->SetPosition(look.place);
    board_->AddChild(std::move(button), 2, ShopButtonFor(look.button).tag);
  }
}

void Shop::BuildCells() {
  static constexpr int kShownCells[] = {kCellHpPotion, kCellBox,     kCellMpPotion,
                                        kCellBomb,     kCellReviver, kEmptyCell};
  for (int cell : kShownCells) {
    const ShopGood* good = GoodAt(cell);
    // GoodAt gives null for the empty cell, which then takes a fixed cell of the same sheet.
    const Rect icon = good ? good->icon : Rect{315, 315, 105, 105};
    auto sprite = Sprite::Create(kIconSheet, icon);
    // Cell 4, the MP potion, is column 2, row 1, so its icon goes to 186.5, 377.5.
    sprite->SetPosition(kCellX[CellColumn(cell) - 1], kCellY[CellRow(cell) - 1]);
    // Tags run from 10 for cell 1 to 21 for cell 12, just short of kTagItemPopup, 22, on the same
    // board.
    board_->AddChild(std::move(sprite), 2, 9 + cell);
  }
  auto banner = Sprite::Create("img_ww_banner.png");
  banner->SetPosition(kCellX[CellColumn(kBannerCell) - 1], kCellY[CellRow(kBannerCell) - 1]);
  banner->SetScale(kBannerScale);
  // Shrinks to 0.702 and grows back to 0.78 without end, 0.3 seconds each way.
  banner->RunAction(RepeatForever::Create(Sequence::Create(
      {ScaleTo::Create(0.3f, kBannerScale * 0.9f), ScaleTo::Create(0.3f, kBannerScale)})));
  board_->AddChild(std::move(banner), 2, 9 + kBannerCell);
}

namespace {

// The portraits: four cells of one sheet, the viking on a sheet of her own.
std::shared_ptr<Sprite> Portrait(int character) {
  if (character == kViking) {
    return Sprite::Create("img_cha_tumbnail02(153x154).png", Rect{0, 0, 153, 154});
  }
  // The mage meets both tests and gets the cell at 153, 154; the monk takes 153, 0, the ninja 0,
  // 154, and any other character 0, 0.
  const float x = character == kMonk || character == kMage ? 153.0f : 0.0f;
  const float y = character == kNinja || character == kMage ? 154.0f : 0.0f;
  return Sprite::Create("img_cha_tumbnail01(153x154).png", Rect{x, y, 153, 154});
}

}  // namespace

// Takes the old pictures off the board before adding new ones, or each change would leave another
// pair behind.
void Shop::ShowPortraits() {
  if (activePortrait_) activePortrait_->RemoveFromParent();
  if (waitingPortrait_) waitingPortrait_->RemoveFromParent();
  auto active = Portrait(g_Info.selectedChar);
  active->SetPosition(97.5f, 632);
  activePortrait_ = board_->AddChild(std::move(active), 2, 7);

  const int waiting = g_Info.waitingChar;
  // With nobody waiting a hidden warrior stands in, so waitingPortrait_ still points at a sprite.
  auto second = Portrait(IsCharacter(waiting) ? waiting : kWarrior);
  second->SetPosition(242.5f, 659);
  second->SetScale(0.5f);
  second->SetVisible(IsCharacter(waiting));
  waitingPortrait_ = board_->AddChild(std::move(second), 2);
}

void Shop::AddLabel(const std::string& text, float size, Vec2 at, Vec2 anchor) {
  auto label = Label::Create(text, "", size);
  label->SetAnchorPoint(anchor);
  label->SetPosition(at);
  labels_->AddChild(std::move(label));
}

// Drops and redraws all the texts instead of editing labels in place. RebuildHero comes first so
// that the CON line shows the count and capacity of this moment.
void Shop::FontSet() {
  RebuildHero();
  labels_->RemoveAllChildren();
  KeyValueStore& store = *Platform().store;

  auto gold = AtlasLabel::Create(std::to_string(g_Info.money), "font_no_common.png", 16, 20, '/');
  // The position moves left by the label's width, so a longer number grows leftwards: a width of
  // 64 gives x 396.
  gold->SetPosition(460 - gold->ContentSize().width, 736);
  labels_->AddChild(std::move(gold), 100);

  const int c = g_Info.selectedChar;
  const int level = ReadInRange(store, DataKey::kCharacterLv, c);
  AddLabel(CharacterName(c), 25, {101, 530}, {0.5f, 0.5f});
  AddLabel(FormatText("LV. %d", level), 20, {76, 496}, {0, 0});
  AddLabel(FormatText("CON : %d/%d", consumablesHeld_, TotalCon()), 20, {101, 486}, {0.5f, 0.5f});

  auto price = Label::Create(
      level >= kMaxCharacterLevel ? std::string("MAX") : std::to_string(LevelUpPrice(c, level)), "",
      24);
  price->SetAnchorPoint({0, 0});
  // With the anchor at the left edge, the price ends at x 311 whatever its length.
  price->SetPosition(311 - price->ContentSize().width, 567);
  labels_->AddChild(std::move(price));

  const int w = g_Info.waitingChar;
  if (IsCharacter(w)) {
    AddLabel(CharacterName(w), 25, {361, 670}, {0.5f, 0.5f});
    AddLabel(FormatText("LV. %d", ReadInRange(store, DataKey::kCharacterLv, w)), 20, {336, 636},
             {0, 0});
  }
}

// Looked up by tag on each call, so the answer turns null once the popup is removed.
Node* Shop::ItemPopup() const {
  return board_ ? board_->GetChildByTag(kTagItemPopup) : nullptr;
}

Node* Shop::SkillPopup() const {
  return board_ ? board_->GetChildByTag(kTagSkillPopup) : nullptr;
}

// A result notice inside the item popup wins over the message popup, and that one over the gold
// popup; the skill popup is not searched.
std::string Shop::NoticeText() const {
  const Node* notice = nullptr;
  if (Node* popup = ItemPopup()) notice = popup->GetChildByTag(kTagResultNotice);
  if (!notice && board_) notice = board_->GetChildByTag(kTagMessagePopup);
  if (!notice && board_) notice = board_->GetChildByTag(kTagGoldPopup);
  if (!notice) return "";
  const auto* text = notice->GetChildByTag<Label>(kTagMessage);
  return text ? text->String() : "";
}

}  // namespace dd
