/*
 * Plays keyboard keys as the director's single touch. A key is first turned into a design point,
 * by asking the scene's layers or by finding a shown button, and that point is then passed to
 * KeyTouches. KeyTouches keeps the key and the point from press to release, so both ends of the
 * touch land on the same spot.
 */
#include "platform/engine/key_touch.h"

#include <vector>

#include "platform/engine/layer.h"
#include "platform/engine/menu.h"
#include "platform/engine/menu_item.h"
#include "platform/engine/scene.h"
#include "platform/engine/texture_cache.h"

namespace dd {
namespace {

bool Shown(const Node* node) {
  for (; node; node = node->Parent()) {
    if (!node->Visible()) return false;
  }
  return true;
}

// In drawing order, so the last is the front-most, as the touch routing sees them.
void CollectMenus(const Node* node, std::vector<const Menu*>& out) {
  // A hidden node hides its subtree, so nothing below it is searched.
  if (!node->Visible()) return;
  const auto& children = node->Children();
  std::size_t i = 0;
  // Children with negative z are drawn before their parent, so their menus go in ahead of this
  // node's own. The split relies on the children being sorted by z.
  for (; i < children.size() && children[i]->ZOrder() < 0; ++i)
    CollectMenus(children[i].get(), out);
  if (auto* menu = dynamic_cast<const Menu*>(node)) {
    if (menu->TouchEnabled()) out.push_back(menu);
  }
  for (; i < children.size(); ++i) CollectMenus(children[i].get(), out);
}

// A shown, enabled item of the menu whose normal look is cut from the sheet; the look's cell
// column is *cellX.
const MenuItem* SheetItem(const Node* child, const Texture* sheet, float* cellX) {
  auto* item = dynamic_cast<const MenuItem*>(child);
  if (!item || !item->Visible() || !item->Enabled() || !item->NormalImage()) return nullptr;
  const Sprite* look = item->NormalImage();
  // Compares texture objects, not file names: the look must hold the very texture the caller
  // loaded.
  if (look->GetTexture().get() != sheet) return nullptr;
  *cellX = look->TextureRect().x;
  return item;
}

bool HasSheetItems(const Menu& menu, const Texture* sheet) {
  float x = 0;
  for (const auto& child : menu.Children()) {
    if (SheetItem(child.get(), sheet, &x)) return true;
  }
  return false;
}

}  // namespace

// Asks only the scene's direct children, in child order; a layer without a target passes the key
// on to the next.
KeyTarget ScreenKeyTarget(const Scene& running, Key key) {
  for (const auto& child : running.Children()) {
    auto* layer = dynamic_cast<const Layer*>(child.get());
    if (!layer) continue;
    if (KeyTarget target = layer->KeyTargetFor(key)) return target;
  }
  return std::nullopt;
}

KeyTarget ShownCentre(const Node* node) {
  if (!node || !Shown(node)) return std::nullopt;
  const Size size = node->ContentSize();
  return node->ConvertToWorldSpace({size.width * 0.5f, size.height * 0.5f});
}

KeyTarget FrontSheetButton(const Node& root, const std::string& sheet,
                           std::initializer_list<float> cellXs) {
  const TexturePtr texture = LoadTexture(sheet);
  if (!texture) return std::nullopt;
  std::vector<const Menu*> menus;
  CollectMenus(&root, menus);
  for (auto menu = menus.rbegin(); menu != menus.rend(); ++menu) {
    if (!HasSheetItems(**menu, texture.get())) continue;
    // Only the front-most of these menus counts: a notice covers the ones behind it.
    for (float wanted : cellXs) {
      // The column order decides, not the child order: with columns {64, 0} and items at both, the
      // one at 64 wins even if it was added last.
      for (const auto& child : (*menu)->Children()) {
        float x = 0;
        const MenuItem* item = SheetItem(child.get(), texture.get(), &x);
        // ShownCentre also checks the ancestors above root, so the result can still be empty.
        if (item && x == wanted) return ShownCentre(item);
      }
    }
    return std::nullopt;
  }
  return std::nullopt;
}

bool KeyTouches::Press(Director& director, Key key, KeyTarget target) {
  if (held_ || !target) return false;
  held_ = key;
  point_ = *target;
  director.Touch(TouchPhase::kBegan, point_);
  return true;
}

void KeyTouches::Release(Director& director, Key key) {
  if (!held_ || *held_ != key) return;
  // Cleared before the touch goes out, so a handler run by it already finds no key down.
  held_.reset();
  director.Touch(TouchPhase::kEnded, point_);
}

void KeyTouches::Cancel(Director& director) {
  if (!held_) return;
  held_.reset();
  director.Touch(TouchPhase::kCancelled, point_);
}

}  // namespace dd
