#pragma once

// The shop on the headless director with a saved game in its store, and ways to touch its cells,
// buttons and popups.

#include <string>
#include <vector>

#include "autoplay/screen_places.h"
#include "hub/screen_fixture.h"
#include "shop/shop.h"
#include "shop/shop_touches.h"
#include "state/data_keys.h"
#include "state/info.h"
#include "state/record_loader.h"

namespace dd::test {

class ShopScreenTest : public ScreenTest {
 protected:
  ShopScreenTest() {
    store->SetBool(keys::SoundState(), true);
    store->SetInt(keys::CharacterLv(0), 1);
    store->SetBool(keys::CharacterActive(0), true);
    store->SetInt(keys::SelectedWaitingCha(), -1);
    for (int c = 0; c < 5; ++c) {
      for (int s = 1; s <= 3; ++s) store->SetInt(keys::SkillLv(c, s), 1);
    }
  }

  // The hub loads the record before the shop is entered; the tests do the same.
  Shop* OpenShop() {
    LoadRecord(g_Info, *store);
    Run(Shop::scene());
    engine.Frames(1);
    return Screen<Shop>();
  }

  static Vec2 CellPoint(int cell) { return places::ShelfCell(cell); }
  static Vec2 ButtonPoint(ShopButton button) {
    const Rect r = ShopButtonFor(button).rect;
    return {r.x + r.width / 2, r.y + r.height / 2};
  }

  // A screen button acts after its 0.1 s scale-back.
  void Press(ShopButton button) {
    Tap(ButtonPoint(button));
    engine.Wait(0.15);
  }

  // Every button under a node, in drawing order.
  static std::vector<MenuItem*> Items(const Node* root) {
    std::vector<MenuItem*> found;
    if (!root) return found;
    for (const auto& child : root->Children()) {
      if (auto* item = dynamic_cast<MenuItem*>(child.get())) found.push_back(item);
      for (MenuItem* inner : Items(child.get())) found.push_back(inner);
    }
    return found;
  }

  static const Label* FindLabel(const Node* root, const std::string& text) {
    if (!root) return nullptr;
    for (const auto& child : root->Children()) {
      if (auto* label = dynamic_cast<Label*>(child.get()); label && label->String() == text) {
        return label;
      }
      if (const Label* inner = FindLabel(child.get(), text)) return inner;
    }
    return nullptr;
  }

  static bool HasLabel(const Node* root, const std::string& text) {
    if (!root) return false;
    for (const auto& child : root->Children()) {
      if (auto* label = dynamic_cast<Label*>(child.get()); label && label->String() == text) {
        return true;
      }
      if (HasLabel(child.get(), text)) return true;
    }
    return false;
  }

  // The item popup's buttons: Buy, Cancel, then the OK of a notice lying on it.
  MenuItem* PopupButton(Shop* shop, std::size_t index) {
    std::vector<MenuItem*> items = Items(shop->ItemPopup());
    return index < items.size() ? items[index] : nullptr;
  }
  void Buy(Shop* shop) { Tap(PopupButton(shop, 0)); }
  void Cancel(Shop* shop) { Tap(PopupButton(shop, 1)); }
  void Ok(Shop* shop) { Tap(PopupButton(shop, 2)); }
};

}  // namespace dd::test
