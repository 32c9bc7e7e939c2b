/*
 * Lines items up around the menu's origin and turns a touch into a press of one of them.
 * TouchBegan picks the item under the point, and the later phases work from selected_, a weak
 * reference that reads as none once the item is freed.
 */
#include "platform/engine/menu.h"

namespace dd {

Menu::Menu() = default;

std::shared_ptr<Menu> Menu::Create() {
  return MakePooled<Menu>();
}

std::shared_ptr<Menu> Menu::Create(std::initializer_list<std::shared_ptr<MenuItem>> items) {
  auto menu = Create();
  for (const auto& item : items) menu->AddItem(item);
  return menu;
}

void Menu::AlignItemsHorizontallyWithPadding(float padding) {
  float total = 0.0f;
  for (const auto& c : Children()) total += c->ContentSize().width * c->ScaleX();
  if (!Children().empty()) total += padding * static_cast<float>(Children().size() - 1);
  // Two items 40 wide with padding 10 total 90, so the row starts at -45; with centred anchors
  // they land at -25 and 25.
  float left = -total * 0.5f;
  for (const auto& c : Children()) {
    const float w = c->ContentSize().width * c->ScaleX();
    c->SetPosition(left + w * c->AnchorPoint().x, 0.0f);
    left += w + padding;
  }
}

void Menu::AlignItemsVerticallyWithPadding(float padding) {
  float total = 0.0f;
  for (const auto& c : Children()) total += c->ContentSize().height * c->ScaleY();
  if (!Children().empty()) total += padding * static_cast<float>(Children().size() - 1);
  float top = total * 0.5f;
  for (const auto& c : Children()) {
    const float h = c->ContentSize().height * c->ScaleY();
    c->SetPosition(0.0f, top - h * (1.0f - c->AnchorPoint().y));
    top -= h + padding;
  }
}

void Menu::SetTouchEnabled(bool enabled) {
  touchEnabled_ = enabled;
  if (!enabled) TouchCancelled();
}

MenuItem* Menu::ItemAt(Vec2 worldPoint) const {
  const Vec2 local = ConvertToNodeSpace(worldPoint);
  const auto& items = Children();
  // Last child first, as it is drawn on top. Hidden or disabled items are passed over, so one
  // beneath them can still be hit.
  for (auto it = items.rbegin(); it != items.rend(); ++it) {
    auto* item = dynamic_cast<MenuItem*>(it->get());
    if (item && item->Visible() && item->Enabled() && item->BoundingBox().Contains(local)) {
      return item;
    }
  }
  return nullptr;
}

bool Menu::TouchBegan(Vec2 point) {
  MenuItem* item = ItemAt(point);
  if (!item) return false;
  item->Select();
  selected_ = item->weak_from_this();
  return true;
}

void Menu::TouchMoved(Vec2 point) {
  MenuItem* item = ItemAt(point);
  auto current = selected_.lock();
  // Also returns when both are null, as the touch moves over empty space.
  if (item == current.get()) return;
  if (auto* old = dynamic_cast<MenuItem*>(current.get())) old->Unselect();
  selected_.reset();
  // Sliding onto another item presses that one instead, and a release there fires it.
  if (item) {
    item->Select();
    selected_ = item->weak_from_this();
  }
}

void Menu::TouchEnded(Vec2 point) {
  auto current = selected_.lock();
  // Forgotten before Activate, whose call-back may re-enter or remove this menu.
  selected_.reset();
  auto* item = dynamic_cast<MenuItem*>(current.get());
  if (!item) return;
  item->Unselect();
  if (ItemAt(point) == item && item->Parent() == this) item->Activate();
}

void Menu::TouchCancelled() {
  auto current = selected_.lock();
  selected_.reset();
  if (auto* item = dynamic_cast<MenuItem*>(current.get())) item->Unselect();
}

}  // namespace dd
