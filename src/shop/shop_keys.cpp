#include "shop/shop.h"

#include "platform/engine/key_touch.h"
#include "screen/notice_box.h"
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

KeyTarget Shop::KeyTargetFor(Key key) const {
  return KeyTargetIn(kShopKeys, *this, key);
}

}  // namespace dd
