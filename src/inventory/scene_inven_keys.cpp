#include "app/screen_keys.h"
#include "inventory/scene_inven.h"

namespace dd {
namespace {

// The inventory has no main button of its own; its notices do.
const KeyRow<SceneInven> kInventoryKeys[] = {
    {Key::kMain, [](const SceneInven& inventory) { return NoticeYes(inventory); }},
    {Key::kBack, [](const SceneInven& inventory) { return NoticeNo(inventory); }},
    {Key::kBack, [](const SceneInven&) -> KeyTarget { return CentreOf(SceneInven::kBackArea); }},
};

}  // namespace

KeyTarget InventoryKeyTarget(const SceneInven& inventory, Key key) {
  return KeyTargetIn(kInventoryKeys, inventory, key);
}

}  // namespace dd
