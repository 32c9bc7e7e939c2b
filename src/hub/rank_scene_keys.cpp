#include "hub/rank_scene.h"

#include "platform/engine/key_touch.h"
#include "platform/engine/menu.h"
#include "screen/notice_box.h"

namespace dd {
namespace {

// The start button of the deepest level the list shows; none while a page lies over the hub.
KeyTarget DeepestStart(const RankScene& hub) {
  if (hub.PageOverlay()) return std::nullopt;
  for (int row = RankScene::kRows - 1; row >= 0; --row) {
    if (KeyTarget at = ShownCentre(hub.DungeonButton(row))) return at;
  }
  return std::nullopt;
}

// The option page's invisible close button, or the credits picture, which closes its page.
KeyTarget PageClose(const RankScene& hub) {
  const Node* overlay = hub.PageOverlay();
  if (!overlay) return std::nullopt;
  const Node* option = hub.OptionPicture();
  const Node* holder = option ? option : overlay;
  for (const auto& child : holder->Children()) {
    auto* menu = dynamic_cast<const Menu*>(child.get());
    if (!menu || menu == hub.OptionMenu() || menu->Children().empty()) continue;
    return ShownCentre(menu->Children().front().get());
  }
  return std::nullopt;
}

// The option page's switches, by their place in its menu; none while the reset's question
// holds the menu (the speed button lies under its yes).
template <std::size_t kItem>
KeyTarget OptionItem(const RankScene& hub) {
  const Menu* menu = hub.OptionMenu();
  if (!menu || !menu->TouchEnabled() || menu->Children().size() <= kItem) return std::nullopt;
  return ShownCentre(menu->Children()[kItem].get());
}

const KeyRow<RankScene> kHubKeys[] = {
    {Key::kMain, [](const RankScene& hub) { return NoticeYes(hub); }},
    {Key::kMain, DeepestStart},
    {Key::kBack, [](const RankScene& hub) { return NoticeNo(hub); }},
    {Key::kBack, PageClose},
    {Key::kSound, OptionItem<0>},
    {Key::kSpeed, OptionItem<2>},
};

}  // namespace

KeyTarget RankScene::KeyTargetFor(Key key) const {
  return KeyTargetIn(kHubKeys, *this, key);
}

}  // namespace dd
