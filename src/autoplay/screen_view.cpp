/*
 * Turns the running scene's node tree into a flat ScreenView and answers lookups on it. ReadScreen
 * notes the scene and run, then a Reader walks the tree once, passing down whether touches still
 * reach each branch. Textures are matched to file names through the cache, and finds are listed in
 * walking order, which the front-most search in Button depends on.
 */
#include "autoplay/screen_view.h"

#include <map>

#include "platform/engine/atlas_label.h"
#include "platform/engine/design_size.h"
#include "platform/engine/director.h"
#include "platform/engine/label.h"
#include "platform/engine/menu.h"
#include "platform/engine/scene.h"
#include "platform/engine/texture_cache.h"

namespace dd {
namespace {

// Textures know no file names; the cache tells which loaded texture is which picture.
class PictureNames {
 public:
  // Built anew for each reading, so a texture loaded since the last one is recognised.
  PictureNames() {
    TextureCache* cache = ActiveTextureCache();
    if (!cache) return;
    for (const char* file :
         {pictures::kAnswers, pictures::kCommonButtons, pictures::kShopIcons, pictures::kSkillIcons,
          pictures::kItemButtons, pictures::kStars, pictures::kHunchback, pictures::kItems}) {
      if (!cache->Contains(file)) continue;  // nothing on screen can show it yet
      if (const Texture* texture = cache->Get(file).get()) names_[texture] = file;
    }
  }
  // Gives "" for no sprite, no texture or a picture outside the list, so callers need no check of
  // their own.
  std::string Of(const Sprite* sprite) const {
    if (!sprite || !sprite->GetTexture()) return "";
    const auto found = names_.find(sprite->GetTexture().get());
    return found == names_.end() ? "" : found->second;
  }

 private:
  std::map<const Texture*, std::string> names_;
};

Vec2 Centre(const Node& node) {
  const Size size = node.ContentSize();
  return node.ConvertToWorldSpace({size.width * 0.5f, size.height * 0.5f});
}

// The left and top limits are half open: 0 is on screen, kDesignWidth and kDesignHeight are just
// off it.
bool OnScreen(Vec2 p) {
  return p.x >= 0 && p.y >= 0 && p.x < kDesignWidth && p.y < kDesignHeight;
}

class Reader {
 public:
  explicit Reader(ScreenView& view) : view_(view) {}

  // Depth first. A hidden node hides its whole branch, and a menu that takes no touches makes
  // everything below it untouchable; `touchable` is passed by value, so its siblings are not
  // affected.
  void Visit(const Node& node, bool touchable) {
    if (!node.Visible()) return;
    const auto* menu = dynamic_cast<const Menu*>(&node);
    if (menu) touchable = touchable && menu->TouchEnabled();
    if (const auto* label = dynamic_cast<const Label*>(&node)) {
      if (!label->String().empty() && label->Opacity() > 0) view_.texts.push_back(label->String());
    }
    if (const auto* digits = dynamic_cast<const AtlasLabel*>(&node)) {
      view_.numbers.push_back(digits->String());
    }
    if (const auto* item = dynamic_cast<const MenuItem*>(&node)) {
      AddButton(*item, touchable);
      return;  // an item's looks are its own, not pictures of the screen
    }
    if (const auto* sprite = dynamic_cast<const Sprite*>(&node)) {
      const std::string name = names_.Of(sprite);
      if (!name.empty()) view_.pictures.push_back({name, sprite->TextureRect(), Centre(*sprite)});
    }
    int order = 0;
    for (const auto& child : node.Children()) {
      // Stored before the visit, because AddButton reads it there. Hidden and disabled children
      // are counted too: with the second of three items hidden, the others keep orders 0 and 2.
      if (menu) order_[child.get()] = order++;
      Visit(*child, touchable);
    }
  }

 private:
  void AddButton(const MenuItem& item, bool touchable) {
    // An item that hangs anywhere but directly under a menu is left out.
    if (!touchable || !item.Enabled() || !dynamic_cast<const Menu*>(item.Parent())) return;
    ViewButton button;
    button.picture = names_.Of(item.NormalImage());
    if (item.NormalImage()) button.cell = item.NormalImage()->TextureRect();
    button.tag = item.Tag();
    button.order = order_[&item];
    button.centre = Centre(item);
    // A button outside the window is still listed: Button passes over it, while Buttons returns it
    // and leaves the check to the caller.
    button.onScreen = OnScreen(button.centre);
    view_.buttons.push_back(button);
  }

  ScreenView& view_;
  PictureNames names_;
  std::map<const Node*, int> order_;
};

// Compares the corner exactly and ignores the size, so callers must give the very coordinates the
// texture rectangle holds.
bool SameCell(const Rect& cell, float x, float y) {
  return cell.x == x && cell.y == y;
}

}  // namespace

const ViewButton* ScreenView::Button(const std::string& picture, float cellX, float cellY) const {
  // The front-most wins, as a touch would: later in drawing order is nearer the player.
  for (auto it = buttons.rbegin(); it != buttons.rend(); ++it) {
    if (it->picture == picture && SameCell(it->cell, cellX, cellY) && it->onScreen) return &*it;
  }
  return nullptr;
}

// The pointers lead into this view's own list, so they last no longer than the view and break if
// `buttons` changes.
std::vector<const ViewButton*> ScreenView::Buttons(const std::string& picture) const {
  std::vector<const ViewButton*> found;
  for (const ViewButton& button : buttons) {
    if (button.picture == picture) found.push_back(&button);
  }
  return found;
}

bool ScreenView::Shows(const std::string& picture, float cellX, float cellY) const {
  for (const ViewPicture& shown : pictures) {
    if (shown.picture == picture && SameCell(shown.cell, cellX, cellY)) return true;
  }
  return false;
}

const std::string* ScreenView::Text(const std::string& part) const {
  for (const std::string& text : texts) {
    if (text.find(part) != std::string::npos) return &text;
  }
  return nullptr;
}

ScreenView ReadScreen(const Director& director) {
  ScreenView view;
  view.transition = director.InTransition();
  // With no running scene the view stays empty apart from the transition flag.
  if (Scene* scene = director.RunningScene()) {
    view.scene = scene->ClassName();
    view.run = ReadRun(*scene);
    Reader(view).Visit(*scene, true);
  }
  return view;
}

}  // namespace dd
