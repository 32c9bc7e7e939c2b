/*
 * Holds the rules of the shelf apart from the screen: what lies in which cell, how many of a good
 * are held, and whether a press on Buy goes through. BuyGood wraps Decide in one saved action.
 * Decide checks gold and room, takes the price and raises the counter, both in the record and in
 * the store. The outcome goes back as a Purchase for the caller to show.
 */
#include "shop/shop_goods.h"

#include "platform/key_value_store.h"
#include "platform/text_format.h"
#include "state/data_keys.h"
#include "state/info.h"
#include "state/saved_action.h"

namespace dd {

namespace {

constexpr ShopGood kGoods[] = {
    {kCellHpPotion, {0, 0, 105, 105}, "Recover HP 30%", true},
    {kCellBox, {105, 105, 105, 105}, "Scared Tresure Box. The viking is sealed in the box.", false},
    {kCellMpPotion, {105, 0, 105, 105}, "Recover MP 30%", true},
    {kCellBomb,
     {210, 0, 105, 105},
     "300 damage to enemy with the bomb. You can use it in battle only.",
     true},
    {kCellReviver,
     {0, 105, 105, 105},
     "When player died in battle, you can replace it with a second player.",
     true},
};

// The counter and key of a consumable cell; null for the box and the reviver.
int* CountField(int cell, Info& info, std::string& key) {
  switch (cell) {
    case kCellHpPotion:
      key = keys::HpPotionCnt();
      return &info.hpPotions;
    case kCellMpPotion:
      key = keys::MpPotionCnt();
      return &info.mpPotions;
    case kCellBomb:
      key = keys::BombCnt();
      return &info.bombs;
    default:
      return nullptr;
  }
}

void Pay(Info& info, KeyValueStore& store) {
  info.money -= kGoodPrice;
  store.SetInt(keys::Money(), info.money);
}

// Picks the answer when a purchase fails. With 500 gold and no room the player hears that CON is
// full; with 499 and room, that gold is short; with 499 and no room the default Purchase is
// returned, which is silent.
Purchase Refusal(bool rich, bool blocked, PurchaseKind whenRich, const char* text) {
  if (rich) return {whenRich, text, 0};
  if (!blocked) return {PurchaseKind::kNotEnoughGold, kNotEnoughGoldText, 0};
  return {};
}

Purchase Decide(int cell, int totalCon, Info& info, KeyValueStore& store) {
  const bool rich = info.money >= kGoodPrice;
  if (cell == kCellReviver) {
    if (rich && !info.reviverOwned) {
      Pay(info, store);
      info.reviverOwned = true;
      store.SetBool(keys::ReviverOk(), true);
      return {PurchaseKind::kBought, kBoughtText, 1};
    }
    return Refusal(rich, info.reviverOwned, PurchaseKind::kOnlyOne, kOnlyOneText);
  }
  if (!GoodAt(cell)) return {};
  // The box needs a free place too, as its prize can be a potion or a bomb. With a capacity of 5,
  // holding 2 + 2 + 1 refuses it.
  const bool full = ConsumablesHeld(info) >= totalCon;
  if (!rich || full) return Refusal(rich, full, PurchaseKind::kConFull, kConFullText);
  Pay(info, store);
  std::string key;
  int* count = CountField(cell, info, key);
  // The reviver has returned above and unknown cells are gone, so null here means the box: it is
  // paid, but no counter goes up.
  if (!count) return {PurchaseKind::kBoxPaid, "", 0};
  *count += 1;
  store.SetInt(key, *count);
  return {PurchaseKind::kBought, kBoughtText, *count};
}

}  // namespace

const ShopGood* GoodAt(int cell) {
  for (const ShopGood& good : kGoods) {
    if (good.cell == cell) return &good;
  }
  return nullptr;
}

bool IsGoodCell(int cell) {
  return GoodAt(cell) != nullptr;
}

int ConsumablesHeld(const Info& info) {
  return info.hpPotions + info.mpPotions + info.bombs;
}

int HoldsOf(int cell, const Info& info) {
  switch (cell) {
    case kCellHpPotion:
      return info.hpPotions;
    case kCellMpPotion:
      return info.mpPotions;
    case kCellBomb:
      return info.bombs;
    case kCellReviver:
      return info.reviverOwned ? 1 : 0;
    default:
      return 0;
  }
}

std::string HoldsText(int count) {
  return FormatText("Count of holds : %d", count);
}

Purchase BuyGood(int cell, int totalCon, Info& info, KeyValueStore& store) {
  // If the action could not be saved, the second function replaces Decide's result, so the caller
  // does not report a purchase.
  const Purchase purchase = RunSavedAction(
      info, store, [&] { return Decide(cell, totalCon, info, store); },
      [](const char* text, const Purchase&) {
        return Purchase{PurchaseKind::kNotSaved, text, 0};
      });
  store.Flush();
  return purchase;
}

}  // namespace dd
