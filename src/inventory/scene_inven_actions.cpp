#include <algorithm>
#include <string>

#include "inventory/item_values.h"
#include "inventory/scene_inven.h"
#include "platform/services.h"
#include "screen/notice_box.h"
#include "screen/scene_switch.h"
#include "state/game_sound.h"
#include "state/info.h"

namespace dd {
namespace {

constexpr const char* kAnswerSheet = "img_btn_shop01(68x46).png";
constexpr Rect kOkCell{68, 0, 68, 46};
constexpr Rect kOkPressedCell{68, 46, 68, 46};
constexpr Rect kNoCell{136, 0, 68, 46};
constexpr Rect kNoPressedCell{136, 46, 68, 46};
constexpr Vec2 kOkPlace{240, 30};
constexpr Vec2 kQuestionPlace{210, 30};
constexpr float kBagFullTextSize = 18;
constexpr float kIntensifyTextSize = 16;

Label* AddBoxedText(Node* notice, const std::string& text, float size, Size box, Vec2 place,
                    TextAlignH align) {
  auto label = Label::Create(text, "Arial", size, box, align, TextAlignV::kCenter);
  label->SetAnchorPoint({0, 0});
  label->SetPosition(place);
  return notice->AddChild(std::move(label));
}

}  // namespace

std::shared_ptr<MenuItem> SceneInven::OkButton() {
  return MenuItem::Create(Picture(kAnswerSheet, kOkCell), Picture(kAnswerSheet, kOkPressedCell),
                          [this](Node*) { IntensificationCancel(); });
}

void SceneInven::ShowNotice(const std::string& message, float textSize,
                            const std::vector<std::shared_ptr<MenuItem>>& items, Vec2 menuPlace) {
  Sprite* notice = popupLayer_->GetChildByTag<Sprite>(kNoticeTag);
  if (notice) {
    notice->RemoveAllChildren();
  } else {
    auto picture = Sprite::Create(kNoticePicture);
    picture->SetPosition(board_->ContentSize().width * 0.5f, board_->ContentSize().height * 0.5f);
    notice = popupLayer_->AddChild(std::move(picture), 2, kNoticeTag);
  }
  AddBoxedText(notice, message, textSize, {240, 50}, {25, 50}, TextAlignH::kCenter);
  auto menu = Menu::Create();
  for (const auto& item : items) menu->AddItem(item);
  menu->AlignItemsHorizontallyWithPadding(3);
  menu->SetPosition(menuPlace);
  notice->AddChild(std::move(menu));
}

std::vector<MenuItem*> SceneInven::NoticeButtons() const {
  std::vector<MenuItem*> buttons;
  Node* notice = popupLayer_->GetChildByTag(kNoticeTag);
  if (!notice) return buttons;
  for (const auto& child : notice->Children()) {
    if (!dynamic_cast<Menu*>(child.get())) continue;
    for (const auto& item : child->Children()) {
      if (auto* button = dynamic_cast<MenuItem*>(item.get())) buttons.push_back(button);
    }
  }
  return buttons;
}

std::string SceneInven::NoticeMessage() const {
  Node* notice = popupLayer_->GetChildByTag(kNoticeTag);
  if (!notice) return "";
  for (const auto& child : notice->Children()) {
    if (auto* label = dynamic_cast<Label*>(child.get())) return label->String();
  }
  return "";
}

void SceneInven::DropItem(const EquipmentRecord* record) {
  auto it = std::find_if(itemList_.begin(), itemList_.end(),
                         [record](const auto& item) { return item.get() == record; });
  if (it == itemList_.end()) return;
  if ((*it)->frameSprite) (*it)->frameSprite->RemoveFromParent();
  itemList_.erase(it);
}

void SceneInven::Equip(Node* button) {
  const int tag = button->Tag();
  PlayEffect("se_push_btn.wav");
  if (popupOpen_) return;
  ClearSelection();
  const EquipResult result = dd::Equip(*Platform().store, Records(), Character(), tag);
  if (!result.saved) return RebuildFromStore();
  if (!result.item) return;
  if (result.swapped) PutPicture(static_cast<ItemEquipment&>(*result.swapped));
  PutPicture(static_cast<ItemEquipment&>(*result.item));
  ShowStats();
}

void SceneInven::Unequip(Node* button) {
  const int tag = button->Tag();
  PlayEffect("se_push_btn.wav");
  if (popupOpen_) return;
  ClearSelection();
  const UnequipResult result = dd::Unequip(*Platform().store, Records(), Character(), tag);
  if (!result.saved) return RebuildFromStore();
  if (result.item) PutPicture(static_cast<ItemEquipment&>(*result.item));
  if (result.bagFull) {
    popupOpen_ = true;
    ShowNotice(kBagFullMessage, kBagFullTextSize, {OkButton()}, kOkPlace);
  }
  ShowStats();
}

void SceneInven::ItemSell(Node* button) {
  const int tag = button->Tag();
  if (popupOpen_) return;
  ClearSelection();
  PlayEffect("se_money.wav");
  const SaleResult sale = Sell(*Platform().store, Records(), Character(), tag, g_Info.money);
  if (!sale.saved) return RebuildFromStore();
  if (!sale.item) return;
  FontSet();
  DropItem(sale.item);
  if (sale.wasWorn) SetPlayerInfoFirst();
}

void SceneInven::IntensificationNotice(Node* button) {
  const int tag = button->Tag();
  PlayEffect("se_push_btn.wav");
  // Panel buttons stay reachable beside an open notice; a second notice must not stack on it.
  if (popupOpen_) return;
  const EquipmentRecord* item = FindItem(Records(), SlotOfTag(tag));
  if (!item) return;
  popupOpen_ = true;
  auto yes = MenuItem::Create(Picture(kAnswerSheet, kOkCell), Picture(kAnswerSheet, kOkPressedCell),
                              [this](Node* sender) { Intensification(sender); });
  yes->SetTag(tag);
  auto no = MenuItem::Create(Picture(kAnswerSheet, kNoCell), Picture(kAnswerSheet, kNoPressedCell),
                             [this](Node*) { IntensificationCancel(); });
  ShowNotice(kIntensifyQuestion, kIntensifyTextSize, {yes, no}, kQuestionPlace);
  Sprite* notice = popupLayer_->GetChildByTag<Sprite>(kNoticeTag);
  AddBoxedText(notice, std::to_string(IntensificationPrice(*item)), kIntensifyTextSize, {80, 20},
               {40, 20}, TextAlignH::kCenter);
  auto icon = Sprite::Create("img_money.png");
  icon->SetScale(0.5f);
  icon->SetAnchorPoint({0, 0});
  icon->SetPosition(30, 20);
  notice->AddChild(std::move(icon));
}

void SceneInven::Intensification(Node* button) {
  const int tag = button->Tag();
  const IntensifyOutcome outcome =
      Intensify(*Platform().store, Records(), Character(), tag, g_Info.money);
  if (outcome == IntensifyOutcome::kNoItem) return;
  if (outcome == IntensifyOutcome::kNotSaved) return RebuildFromStore();
  if (outcome == IntensifyOutcome::kSucceeded) {
    PlayEffect("se_money.wav");
    ClearSelection();
  }
  auto ok = OkButton();
  ok->SetTag(tag);
  ShowNotice(MessageOf(outcome), kIntensifyTextSize, {ok}, kOkPlace);
  ShowStats();
  FontSet();
}

void SceneInven::RebuildFromStore() {
  // The records on screen moved before the store turned the action down; the screen built
  // again reads what the store holds, and the game's notice says why.
  SwitchScene("SceneInven", 0.0f);
}

void SceneInven::IntensificationCancel() {
  PlayEffect("se_push_btn.wav");
  popupLayer_->RemoveChildByTag(kNoticeTag);
  popupOpen_ = false;
}

}  // namespace dd
