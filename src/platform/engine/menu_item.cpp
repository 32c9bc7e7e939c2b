/*
 * Builds a button from up to three sprites held as children, of which at most one is visible. The
 * image setters, SetEnabled, Select and Unselect change the state and then call ShowLook, which
 * picks the sprite to show. The sprite pointers are plain ones, since the child list does the
 * owning.
 */
#include "platform/engine/menu_item.h"

namespace dd {

std::shared_ptr<Sprite> Picture::MakeSprite() const {
  // An empty picture gives a null sprite, which the item treats as a missing look.
  if (Empty()) return nullptr;
  return hasRect ? Sprite::Create(file, rect) : Sprite::Create(file);
}

MenuItem::MenuItem() {
  SetAnchorPoint({0.5f, 0.5f});
}

std::shared_ptr<MenuItem> MenuItem::Create(Picture normal, Picture selected,
                                           MenuCallback callback) {
  return CreateWithSprites(normal.MakeSprite(), selected.MakeSprite(), nullptr,
                           std::move(callback));
}

std::shared_ptr<MenuItem> MenuItem::Create(Picture normal, Picture selected, Picture disabled,
                                           MenuCallback callback) {
  return CreateWithSprites(normal.MakeSprite(), selected.MakeSprite(), disabled.MakeSprite(),
                           std::move(callback));
}

std::shared_ptr<MenuItem> MenuItem::CreateWithSprites(std::shared_ptr<Sprite> normal,
                                                      std::shared_ptr<Sprite> selected,
                                                      std::shared_ptr<Sprite> disabled,
                                                      MenuCallback callback) {
  auto item = MakePooled<MenuItem>();
  item->SetNormalImage(std::move(normal));
  item->SetSelectedImage(std::move(selected));
  item->SetDisabledImage(std::move(disabled));
  item->callback_ = std::move(callback);
  return item;
}

Sprite* MenuItem::Replace(Sprite* old, std::shared_ptr<Sprite> sprite) {
  if (old) RemoveChild(old);
  if (!sprite) return nullptr;
  // With anchor and position at zero, the picture's lower-left corner sits on that of the item's
  // content box.
  sprite->SetAnchorPoint({0.0f, 0.0f});
  sprite->SetPosition(0.0f, 0.0f);
  // AddChild returns null for a sprite that already has a parent, and that look then counts as
  // missing.
  return AddChild(std::move(sprite));
}

void MenuItem::SetNormalImage(std::shared_ptr<Sprite> sprite) {
  normal_ = Replace(normal_, std::move(sprite));
  SetContentSize(normal_ ? normal_->ContentSize() : Size{});
  ShowLook();
}

void MenuItem::SetSelectedImage(std::shared_ptr<Sprite> sprite) {
  selectedImage_ = Replace(selectedImage_, std::move(sprite));
  ShowLook();
}

void MenuItem::SetDisabledImage(std::shared_ptr<Sprite> sprite) {
  disabled_ = Replace(disabled_, std::move(sprite));
  ShowLook();
}

void MenuItem::ShowLook() {
  Sprite* shown = normal_;
  // A disabled item without its own look keeps the normal one; the pressed look needs the item
  // enabled.
  if (!enabled_ && disabled_) shown = disabled_;
  if (enabled_ && selected_ && selectedImage_) shown = selectedImage_;
  for (Sprite* s : {normal_, selectedImage_, disabled_}) {
    if (s) s->SetVisible(s == shown);
  }
}

void MenuItem::SetEnabled(bool enabled) {
  enabled_ = enabled;
  // Dropping the press here keeps the item from coming back pressed when it is enabled again.
  if (!enabled) selected_ = false;
  ShowLook();
}

void MenuItem::Select() {
  selected_ = true;
  ShowLook();
}

void MenuItem::Unselect() {
  selected_ = false;
  ShowLook();
}

void MenuItem::Activate() {
  if (!enabled_ || !callback_) return;
  // The call-back may remove this item or its whole menu.
  auto self = shared_from_this();
  // Run from a copy, so the call-back may call SetCallback on this item without destroying the
  // function being run.
  MenuCallback callback = callback_;
  callback(this);
}

void MenuItem::SetColor(Color3B c) {
  Node::SetColor(c);
  // Reaches only the looks present now; a sprite set later keeps its own colour.
  for (Sprite* s : {normal_, selectedImage_, disabled_}) {
    if (s) s->SetColor(c);
  }
}

void MenuItem::SetOpacity(std::uint8_t o) {
  Node::SetOpacity(o);
  for (Sprite* s : {normal_, selectedImage_, disabled_}) {
    if (s) s->SetOpacity(o);
  }
}

}  // namespace dd
