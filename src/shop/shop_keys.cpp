#include "app/screen_keys.h"
#include "shop/shop.h"
#include "shop/shop_touches.h"

namespace dd {
namespace {

KeyTarget ButtonCentre(ShopButton button) {
  return CentreOf(ShopButtonFor(button).rect);
}

// An open popup or notice answers first; under it the start button leads on to the dungeon
// list, the back button out.
const KeyRow<Shop> kShopKeys[] = {
    {Key::kMain, [](const Shop& shop) { return NoticeYes(shop); }},
    {Key::kMain, [](const Shop&) { return ButtonCentre(ShopButton::kStart); }},
    {Key::kBack, [](const Shop& shop) { return NoticeNo(shop); }},
    {Key::kBack, [](const Shop&) { return ButtonCentre(ShopButton::kBack); }},
};

}  // namespace

KeyTarget ShopKeyTarget(const Shop& shop, Key key) {
  return KeyTargetIn(kShopKeys, shop, key);
}

}  // namespace dd
