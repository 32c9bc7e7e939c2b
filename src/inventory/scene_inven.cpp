/*
 * Builds the inventory screen from the store and translates slot numbers and button tags into
 * places, items and buttons. Init makes the board, the popup layer, the bag grid and the empty
 * panels first, because the later steps hang pictures, stats, touch buttons and the gold on them.
 * itemList_ keeps the items alive; the action code gets plain pointers to them through Records and
 * changes their slots in place, after which PutPicture moves the picture to match. The node
 * pointers kept in the members belong to their parents in the tree.
 */
#include "inventory/scene_inven.h"

#include <string>

#include "items/item_pictures.h"
#include "items/item_rebuild.h"
#include "platform/log.h"
#include "platform/services.h"
#include "screen/stage.h"
#include "state/info.h"

namespace dd {
namespace {

constexpr float kBagTop = 190;
constexpr float kSlotSpacing = 84;
constexpr float kBagButtonSize = 34;
constexpr float kWornButtonSize = 74;
constexpr float kBagButtonRowY[] = {208, 124, 40};
constexpr float kWornButtonColumnX[] = {66, 416};
constexpr float kMoneyRight = 460;
constexpr float kMoneyY = 736;

// The four heroes share one sheet of portraits; the viking has a sheet of her own.
std::shared_ptr<Sprite> CharacterPicture(int character) {
  if (character == kViking) return Sprite::Create("img_cha_01_02(256x256).png", {0, 0, 256, 256});
  // Characters 1 and 3 take the right column, 2 and above the second row: character 3 reads its
  // portrait at (256, 256).
  const float x = character == 1 || character == 3 ? 256 : 0;
  const float y = character >= 2 ? 256 : 0;
  return Sprite::Create("img_cha_01_01.png", {x, y, 256, 256});
}

// A touch area with nothing drawn: the picture's box is the button's.
std::shared_ptr<MenuItem> InvisibleButton(float size, int tag, MenuCallback callback) {
  auto area = Sprite::Create();
  area->SetTextureRect({0, 0, size, size});
  auto button = MenuItem::CreateWithSprites(std::move(area), nullptr, nullptr, std::move(callback));
  // The tag is how a callback learns which slot was touched; it reads it back from the sender.
  button->SetTag(tag);
  return button;
}

std::shared_ptr<Node> Container(Size size, Vec2 place) {
  auto node = Node::Create();
  node->SetContentSize(size);
  node->SetPosition(place);
  return node;
}

}  // namespace

std::shared_ptr<Scene> SceneInven::scene() {
  auto scene = Scene::Create("SceneInven");
  if (auto layer = create()) scene->AddChild(layer);
  return scene;
}

// Set-up is separate from construction because it can fail; the unfinished layer is then dropped
// and the caller gets null.
std::shared_ptr<SceneInven> SceneInven::create() {
  auto layer = std::make_shared<SceneInven>();
  return layer->Init() ? layer : nullptr;
}

// The store and director are checked before anything is built, since the steps below use them
// without asking again. Touches and updates start last, when the nodes they reach for exist.
bool SceneInven::Init() {
  if (!Platform().store || !Platform().director) {
    LogError("inventory without a store or a director");
    return false;
  }
  InitData();
  InitImages();
  ItemMake(0);
  SetPlayerInfoFirst();
  InvenMenuMake();
  FontSet();
  ScheduleUpdate();
  SetTouchEnabled(true);
  return true;
}

void SceneInven::InitData() {
  itemList_.clear();
  popupOpen_ = false;
  backPressed_ = false;
}

// The board and the popup layer both take the stage scale, so positions inside either are given in
// the same 480x800 coordinates.
void SceneInven::InitImages() {
  const Vec2 scale = StageScale(Platform().director->DesignSize());
  sheet_ = LoadTexture(kItemSheet);

  auto board = Sprite::Create("img_whiteboard.png", Rect{0, 0, 480, 800});
  board->SetColor({66, 40, 30});
  board->SetAnchorPoint({0, 0});
  board->SetScale(scale.x, scale.y);
  board_ = AddChild(std::move(board), 0);

  auto popup = LayerColor::Create(Color4B{0, 0, 0, 0}, 480, 800);
  popup->SetScale(scale.x, scale.y);
  popupLayer_ = AddChild(std::move(popup), 1);

  auto background = Sprite::Create("img_inven_bg(480x800).png", Rect{0, 0, 480, 800});
  background->SetAnchorPoint({0, 0});
  Sprite* backgroundNode = board_->AddChild(std::move(background), 1, kBackgroundTag);
  auto hero = CharacterPicture(Character());
  hero->SetScale(0.7f);
  hero->SetPosition(240, 630);
  backgroundNode->AddChild(std::move(hero));

  auto grid = Sprite::Create("img_whiteboard.png", Rect{0, 0, 441, 252});
  grid->SetColor({0, 0, 0});
  grid->SetAnchorPoint({0, 1});
  // Hung from its top edge at 190, the 252 high grid reaches 62 below the board's bottom edge;
  // dragging it up brings the last row into view. The background, at order 1, is drawn over it.
  grid->SetPosition(20, kBagTop);
  bagGrid_ = board_->AddChild(std::move(grid), 0, kBagGridTag);
  for (float y : {0.0f, 84.0f, 168.0f}) {
    auto strip = Sprite::Create("img_inven_list(441x84).png", Rect{0, 0, 441, 84});
    strip->SetAnchorPoint({0, 0});
    strip->SetPosition(0, y);
    bagGrid_->AddChild(std::move(strip));
  }

  auto title = Sprite::Create("img_common_title.png", Rect{0, 66, 214, 66});
  title->SetPosition(174, 762);
  board_->AddChild(std::move(title), 2);
  auto back = Sprite::Create("img_btn_common(62x66).png", Rect{186, 66, 62, 66});
  back->SetPosition(33, 762);
  board_->AddChild(std::move(back), 2, kBackButtonTag);

  bagPanel_ = board_->AddChild(Container({230, 200}, {10, 215}), 10);
  wornPanel_ = board_->AddChild(Container({230, 200}, {240, 215}), 10);
  statsPanel_ = board_->AddChild(Container({board_->ContentSize().width, 100}, {0, 420}), 10);

  auto money = AtlasLabel::Create("0", "font_no_common.png", 16, 20, '/');
  // Order 100 keeps the gold above a notice on the same layer.
  moneyLabel_ = popupLayer_->AddChild(std::move(money), 100);
}

void SceneInven::ItemMake(int) {
  KeyValueStore& store = *Platform().store;
  for (const EquipmentRecord& record : LoadInventoryItems(store, Character())) {
    itemList_.push_back(ItemEquipment::FromRecord(record, sheet_));
  }
  // An entry with slot 0 stays in the list but gets no picture on screen.
  for (const auto& item : itemList_) {
    if (item->slot != 0 && item->frameSprite) PutPicture(*item);
  }
}

void SceneInven::PutPicture(ItemEquipment& item) {
  Node* holder = item.slot >= kFirstBagPosition && item.slot < kWornSlotBase
                     ? static_cast<Node*>(bagGrid_)
                     : static_cast<Node*>(board_);
  // The picture may hang on the other holder, so it is taken off first; the item's own reference
  // keeps it alive meanwhile. Bag pictures hang on the grid so that they move with it when it is
  // dragged.
  item.frameSprite->RemoveFromParent(false);
  item.frameSprite->SetPosition(SlotPlace(item.slot));
  holder->AddChild(item.frameSprite, 2);
}

void SceneInven::InvenMenuMake() {
  auto select = [this](Node* sender) { SelectInvenSlot(sender); };
  for (int row = 0; row < 3; ++row) {
    auto menu = Menu::Create();
    for (int column = 0; column < 5; ++column) {
      // The buttons are stored in tag order, which lets SlotButton use the tag as index. Row 1,
      // column 2 has tag 7 and stands for bag position 11.
      bagButtons_.push_back(
          menu->AddItem(InvisibleButton(kBagButtonSize, row * 5 + column, select)));
    }
    // Padding of 50 between buttons of 34 gives the 84 spacing of the bag's columns.
    menu->AlignItemsHorizontallyWithPadding(kSlotSpacing - kBagButtonSize);
    menu->SetPosition(222, kBagButtonRowY[row]);
    bagGrid_->AddChild(std::move(menu), 3);
  }
  for (int column = 0; column < 2; ++column) {
    auto menu = Menu::Create();
    for (int row = 0; row < 2; ++row) {
      // Tags run down the left column and then the right: 100 and 101, then 102 and 103.
      const int tag = kWornSlotBase + column * 2 + row;
      wornButtons_.push_back(menu->AddItem(InvisibleButton(kWornButtonSize, tag, select)));
    }
    menu->AlignItemsVerticallyWithPadding(kSlotSpacing - kWornButtonSize);
    menu->SetPosition(kWornButtonColumnX[column], 620);
    board_->AddChild(std::move(menu), 3);
  }
}

void SceneInven::FontSet() {
  moneyLabel_->SetString(std::to_string(g_Info.money));
  // The text is set first because its width decides where it starts: four digits 16 wide take 64,
  // so they start at 396 and end at 460.
  moneyLabel_->SetPosition(kMoneyRight - moneyLabel_->ContentSize().width, kMoneyY);
}

// The result is relative to the node PutPicture chooses, so a bag place means nothing on the
// board. Position 11 has index 7, which is column 2, row 1: (221, 122). A slot outside both ranges
// gives (0, 0).
Vec2 SceneInven::SlotPlace(int slot) {
  static constexpr float kColumnX[] = {53, 137, 221, 305, 389};
  static constexpr float kRowY[] = {205, 122, 39};
  switch (slot) {
    case kWornSlotBase + 0:
      return {66, 660};
    case kWornSlotBase + 1:
      return {66, 582};
    case kWornSlotBase + 2:
      return {416, 660};
    case kWornSlotBase + 3:
      return {416, 582};
    default:
      break;
  }
  if (slot < kFirstBagPosition || slot > kLastBagPosition) return {0, 0};
  const int index = slot - kFirstBagPosition;
  return {kColumnX[index % 5], kRowY[index / 5]};
}

ItemEquipment* SceneInven::ItemAt(int slot) const {
  // Slot 0 marks an empty entry, and several may share it, so it never names an item.
  if (slot == 0) return nullptr;
  for (const auto& item : itemList_) {
    if (item->slot == slot) return item.get();
  }
  return nullptr;
}

MenuItem* SceneInven::SlotButton(int tag) const {
  if (tag >= 0 && tag < static_cast<int>(bagButtons_.size())) return bagButtons_[tag];
  const int worn = tag - kWornSlotBase;
  if (worn >= 0 && worn < static_cast<int>(wornButtons_.size())) return wornButtons_[worn];
  return nullptr;
}

// The pointers hold only while itemList_ keeps the items, so the list is made afresh for each
// action. Each one points at an ItemEquipment, which is why the screen can cast a returned record
// back.
ItemRecords SceneInven::Records() const {
  ItemRecords records;
  for (const auto& item : itemList_) records.push_back(item.get());
  return records;
}

int SceneInven::Character() const {
  return g_Info.selectedChar;
}

}  // namespace dd
