/*
 * Carries out the panel buttons: each handler takes the tag of its button, lets the store rules
 * change the records, then brings pictures, stats and gold into line with the result. popupOpen_
 * is the gate between them: it is set when a notice opens, turns panel buttons away while it is
 * up, and is released by IntensificationCancel. Intensifying takes two steps in one notice, first
 * the question and then, in the same box, the outcome. When the store keeps nothing, the screen is
 * built again instead of being patched.
 */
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

constexpr Vec2 kOkPlace{240, 30};
constexpr Vec2 kQuestionPlace{210, 30};
constexpr float kBagFullTextSize = 18;
constexpr float kIntensifyTextSize = 16;

// Every text of the screen's notices is set in Arial and centred in its box both ways.
NoticeText BoxedText(const std::string& text, float size, Size box, Vec2 place) {
  return {text, place, size, box, TextAlignH::kCenter, TextAlignV::kCenter, "Arial"};
}

}  // namespace

// Closing the notice is all an OK has to do, so it shares the handler of the No button.
NoticeAnswer SceneInven::OkButton(int tag) {
  return {NoticeButton::kOk, [this](Node*) { IntensificationCancel(); }, tag};
}

Sprite* SceneInven::OpenNotice(const std::string& message, float textSize,
                               const NoticeAnswers& answers) {
  const std::vector<NoticeText> lines{BoxedText(message, textSize, {240, 50}, {25, 50})};
  // An open notice is refilled, so only one child carries the tag by which the notice is looked up
  // and removed. This is the path from the question to its outcome.
  if (auto* notice = popupLayer_->GetChildByTag<Sprite>(kNoticeTag)) {
    RefillNotice(*notice, lines, answers);
    return notice;
  }
  const Size board = board_->ContentSize();
  return ShowNotice(*popupLayer_, {{board.width * 0.5f, board.height * 0.5f}, 2, kNoticeTag}, lines,
                    answers);
}

// Buttons sit one level down, inside the notice's menus; its texts and icon are passed over.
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
    // The first label is the message. The price under the intensify question is added later and is
    // not returned.
    if (auto* label = dynamic_cast<Label*>(child.get())) return label->String();
  }
  return "";
}

void SceneInven::DropItem(const EquipmentRecord* record) {
  auto it = std::find_if(itemList_.begin(), itemList_.end(),
                         [record](const auto& item) { return item.get() == record; });
  if (it == itemList_.end()) return;
  // The parent holds the picture too, so erasing the item alone would leave it on screen. After
  // the erase the record pointer must not be used.
  if ((*it)->frameSprite) (*it)->frameSprite->RemoveFromParent();
  itemList_.erase(it);
}

void SceneInven::Equip(Node* button) {
  // The tag is read before ClearSelection, which removes the panel this button belongs to.
  const int tag = button->Tag();
  PlayEffect("se_push_btn.wav");
  if (popupOpen_) return;
  ClearSelection();
  // The dd:: is needed because the bare name would find this class's own Equip.
  const EquipResult result = dd::Equip(*Platform().store, Records(), Character(), tag);
  if (!result.saved) return RebuildFromStore();
  if (!result.item) return;
  // A swap moves two pictures: the item taken off goes from the board to the grid, the new one the
  // other way.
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
  // With a full bag no item comes back and no picture moves; the player only gets the notice.
  if (result.bagFull) {
    popupOpen_ = true;
    OpenNotice(kBagFullMessage, kBagFullTextSize, {kOkPlace, {OkButton()}});
  }
  ShowStats();
}

void SceneInven::ItemSell(Node* button) {
  const int tag = button->Tag();
  if (popupOpen_) return;
  ClearSelection();
  PlayEffect("se_money.wav");
  // The gold is passed by reference and changed in place, so FontSet below already shows the new
  // sum.
  const SaleResult sale = Sell(*Platform().store, Records(), Character(), tag, g_Info.money);
  if (!sale.saved) return RebuildFromStore();
  if (!sale.item) return;
  FontSet();
  DropItem(sale.item);
  // Selling from the bag leaves the shown stats alone; only the loss of a worn item rebuilds them.
  if (sale.wasWorn) SetPlayerInfoFirst();
}

void SceneInven::IntensificationNotice(Node* button) {
  const int tag = button->Tag();
  PlayEffect("se_push_btn.wav");
  // Panel buttons stay reachable beside an open notice; a second notice must not stack on it.
  if (popupOpen_) return;
  // The item is looked up here only for its price, and nothing is paid yet. The Yes button carries
  // the tag on, and Intensification finds the item again by it.
  const EquipmentRecord* item = FindItem(Records(), SlotOfTag(tag));
  if (!item) return;
  popupOpen_ = true;
  const NoticeAnswer yes{kNoticeYes, [this](Node* sender) { Intensification(sender); }, tag};
  const NoticeAnswer no{NoticeButton::kNo, [this](Node*) { IntensificationCancel(); }};
  Sprite* notice =
      OpenNotice(kIntensifyQuestion, kIntensifyTextSize, {kQuestionPlace, {yes, no}, 3});
  AddNoticeText(*notice, BoxedText(std::to_string(IntensificationPrice(*item)), kIntensifyTextSize,
                                   {80, 20}, {40, 20}));
  auto icon = Sprite::Create("img_money.png");
  icon->SetScale(0.5f);
  icon->SetAnchorPoint({0, 0});
  icon->SetPosition(30, 20);
  notice->AddChild(std::move(icon));
}

// There is no popupOpen_ check here, since the question that leads here has set it. The tag is
// copied before the notice is refilled, because that replaces the button that sent it.
void SceneInven::Intensification(Node* button) {
  const int tag = button->Tag();
  const IntensifyOutcome outcome =
      Intensify(*Platform().store, Records(), Character(), tag, g_Info.money);
  if (outcome == IntensifyOutcome::kNoItem) return;
  if (outcome == IntensifyOutcome::kNotSaved) return RebuildFromStore();
  if (outcome == IntensifyOutcome::kSucceeded) {
    PlayEffect("se_money.wav");
    // The open panel still shows the old stat, steps and price, so a success closes it. A refusal
    // changes none of them and leaves it open.
    ClearSelection();
  }
  OpenNotice(MessageOf(outcome), kIntensifyTextSize, {kOkPlace, {OkButton(tag)}});
  ShowStats();
  FontSet();
}

void SceneInven::RebuildFromStore() {
  // The records on screen moved before the store turned the action down; the screen built
  // again reads what the store holds, and the game's notice says why.
  SwitchScene("SceneInven", 0.0f);
}

// The notice and the flag must go together: if the flag stayed set, slots, panel buttons and the
// back button would stop responding.
void SceneInven::IntensificationCancel() {
  PlayEffect("se_push_btn.wav");
  popupLayer_->RemoveChildByTag(kNoticeTag);
  popupOpen_ = false;
}

}  // namespace dd
