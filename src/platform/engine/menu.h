#pragma once

#include <initializer_list>
#include <memory>

#include "platform/engine/menu_item.h"

namespace dd {

// Buttons laid out around the menu's own position. A menu takes a touch that begins on one of
// its enabled, shown items before any layer sees it, shows the pressed look while the touch
// stays on the item and fires on a release over it. It works whatever its layer's touches are;
// it takes nothing while it or an ancestor is hidden, or while its own touches are off.
class Menu : public Node {
 public:
  Menu();
  static std::shared_ptr<Menu> Create();
  static std::shared_ptr<Menu> Create(std::initializer_list<std::shared_ptr<MenuItem>> items);

  MenuItem* AddItem(std::shared_ptr<MenuItem> item) { return AddChild(std::move(item)); }

  // A row (column) of the items with padding between them, centred on the menu's position.
  void AlignItemsHorizontallyWithPadding(float padding);
  void AlignItemsVerticallyWithPadding(float padding);

  bool TouchEnabled() const { return touchEnabled_; }
  void SetTouchEnabled(bool enabled);

  // The director's touch routing; points in design space.
  bool TouchBegan(Vec2 point);
  void TouchMoved(Vec2 point);
  void TouchEnded(Vec2 point);
  void TouchCancelled();

 private:
  MenuItem* ItemAt(Vec2 worldPoint) const;
  std::weak_ptr<Node> selected_;
  bool touchEnabled_ = true;
};

}  // namespace dd
