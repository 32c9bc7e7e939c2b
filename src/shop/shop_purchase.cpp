/*
 * Sells the goods through the item popup: OpenItemPopup builds it for one cell, BuyItem hands the
 * purchase to BuyGood and turns the returned kind into a notice, a new holds line or the treasure
 * box show. Result notices hang inside the item popup and vanish with it. While resultNoticeOpen_
 * is up, Buy only flushes the store, so a notice has to be closed before the next purchase.
 * ShowMessage also serves the party notices.
 */
#include "platform/key_value_store.h"
#include "platform/services.h"
#include "screen/notice_box.h"
#include "shop/shop.h"
#include "shop/shop_goods.h"
#include "state/game_sound.h"
#include "state/info.h"

namespace dd {

namespace {

// Where a good's description sits in the popup and how much room it has.
struct DescriptionBox {
  Vec2 at;
  Size box;
};

// A longer text gets a lower corner and a taller box, so the tops stay nearly level: 170 + 50 and
// 130 + 90 both give 220, the reviver's 30 + 200 gives 230.
DescriptionBox DescriptionFor(int cell) {
  switch (cell) {
    case kCellBox:
    case kCellBomb:
      return {{150, 130}, {190, 90}};
    case kCellReviver:
      return {{150, 30}, {190, 200}};
    default:
      return {{150, 170}, {190, 50}};
  }
}

std::shared_ptr<Label> BoxedLabel(const std::string& text, float size, Size box, Vec2 lowerLeft,
                                  TextAlignH align = TextAlignH::kLeft) {
  auto label = Label::Create(text, "", size, box, align);
  // Puts the anchor on the lower left corner, so the position given is that corner of the box.
  label->SetAnchorPoint({0, 0});
  label->SetPosition(lowerLeft);
  return label;
}

}  // namespace

void Shop::OpenItemPopup(int cell) {
  const ShopGood* good = GoodAt(cell);
  // A cell without a good leaves everything as it was, popupOpen_ included.
  if (!good) return;
  PlayEffect("se_push_btn.wav");
  popupOpen_ = true;
  auto popup = Sprite::Create("img_popup_iteminfo01(362x258).png");
  popup->SetPosition(240, 320);

  auto icon = Sprite::Create("img_shop_icon01(105x105).png", good->icon);
  icon->SetPosition(81.5f, 152.5f);
  popup->AddChild(std::move(icon));
  const DescriptionBox place = DescriptionFor(cell);
  popup->AddChild(BoxedLabel(good->description, 18, place.box, place.at));
  if (good->hasHoldsLine) {
    // The tag lets BuyItem find this line and rewrite the count while the popup stays open.
    popup->AddChild(BoxedLabel(HoldsText(HoldsOf(cell, g_Info)), 18, {190, 50}, {150, 40}), 0,
                    kTagHolds);
  }
  popup->AddChild(
      BoxedLabel(std::to_string(kGoodPrice), 20, {50, 50}, {120, 1}, TextAlignH::kRight));

  auto buy = AnswerButton(NoticeButton::kBuy, [this](Node* sender) { BuyItem(sender); });
  // The button carries the cell number as its tag, which is how BuyItem learns what is being
  // bought.
  buy->SetTag(cell);
  auto cancel = AnswerButton(NoticeButton::kNo, [this](Node*) { CancelToBuy(); });
  auto menu = Menu::Create({buy, cancel});
  menu->AlignItemsHorizontallyWithPadding(3);
  menu->SetPosition(270, 40);
  popup->AddChild(std::move(menu));
  board_->AddChild(std::move(popup), 2, kTagItemPopup);
}

void Shop::BuyItem(Node* sender) {
  PlayEffect("se_push_btn.wav");
  KeyValueStore& store = *Platform().store;
  // The flag is also up during the box show, so the box cannot be paid for twice while it plays.
  if (resultNoticeOpen_ || !sender) {
    store.Flush();
  } else {
    // Has to come before BuyGood, which takes the capacity from the hero rebuilt here.
    RebuildHero();
    const int cell = sender->Tag();
    const Purchase purchase = BuyGood(cell, TotalCon(), g_Info, store);
    switch (purchase.kind) {
      case PurchaseKind::kBought:
        FontSet();
        PlayEffect("se_money.wav");
        noticeBoughtItem();
        if (Node* popup = ItemPopup()) {
          // Null for a good whose popup was built without a holds line.
          if (auto* holds = popup->GetChildByTag<Label>(kTagHolds)) {
            holds->SetString(HoldsText(purchase.holds));
          }
        }
        break;
      case PurchaseKind::kBoxPaid:
        // Shows the reduced gold before the show begins; the prize itself is applied only at its
        // end.
        FontSet();
        PlayEffect("se_money.wav");
        SacredTreasureBox();
        break;
      case PurchaseKind::kConFull:
        noticeNoMoreToBuy();
        break;
      case PurchaseKind::kNotEnoughGold:
        noticeNotEnoughMoney();
        break;
      case PurchaseKind::kOnlyOne:
        noticeNoMoreToBuyReviver();
        break;
      case PurchaseKind::kNotSaved:
        ShowResultNotice(purchase.message);
        break;
      case PurchaseKind::kSilent:
        break;
    }
  }
  consumablesHeld_ = ConsumablesHeld(g_Info);
  FontSet();
}

void Shop::ShowMessage(Node& parent, const NoticeSpot& spot, const std::string& text,
                       TextAlignH align, Vec2 okAt, MenuCallback onOk) {
  ShowNotice(parent, spot,
             {{text, {50, 50}, 18, {190, 50}, align, TextAlignV::kTop, "", 0, kTagMessage}},
             {okAt, {{NoticeButton::kOk, std::move(onOk)}}});
}

// Without an item popup nothing is shown and the flag keeps its value. A popup 362 wide puts the
// notice at x 181.
void Shop::ShowResultNotice(const std::string& text, float height) {
  Node* popup = ItemPopup();
  if (!popup) return;
  // Clears the previous result first, so the popup carries one notice at a time.
  popup->RemoveChildByTag(kTagResultNotice);
  ShowMessage(*popup, {{popup->ContentSize().width * 0.5f, height}, 2, kTagResultNotice}, text,
              TextAlignH::kCenter, {240, 30}, [this](Node*) { CloseNotice(); });
  resultNoticeOpen_ = true;
}

void Shop::noticeBoughtItem() {
  ShowResultNotice(kBoughtText);
}

void Shop::noticeNotEnoughMoney() {
  ShowResultNotice(kNotEnoughGoldText);
}

void Shop::noticeNoMoreToBuy() {
  ShowResultNotice(kConFullText);
}

void Shop::noticeNoMoreToBuyReviver() {
  ShowResultNotice(kOnlyOneText);
}

void Shop::RemoveBoxPicture() {
  board_->RemoveChildByTag(kTagOpenBox);
  // The icon is a child of the opened box and goes with it, so the plain pointer must not outlive
  // the removal.
  boxIcon_ = nullptr;
}

void Shop::CancelToBuy() {
  PlayEffect("se_push_btn.wav");
  // During the show the press only makes its sound, because the prize notice still needs the item
  // popup as its parent.
  if (boxRunning_) return;
  RemoveBoxPicture();
  board_->RemoveChildByTag(kTagItemPopup);
  popupOpen_ = false;
  // A result notice inside the popup was removed along with it, so its flag falls too.
  resultNoticeOpen_ = false;
}

// Closes the notice and any opened box but leaves the item popup standing, with popupOpen_ still
// up, so the same good can be bought again.
void Shop::CloseNotice() {
  PlayEffect("se_push_btn.wav");
  RemoveBoxPicture();
  if (Node* popup = ItemPopup()) popup->RemoveChildByTag(kTagResultNotice);
  resultNoticeOpen_ = false;
}

}  // namespace dd
