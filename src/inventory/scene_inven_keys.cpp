#include "inventory/scene_inven.h"

#include "platform/engine/key_touch.h"
#include "screen/notice_box.h"

namespace dd {
namespace {

// The inventory has no main button of its own; its notices do.
const KeyRow<SceneInven> kInventoryKeys[] = {
    {Key::kMain, [](const SceneInven& inventory) { return NoticeYes(inventory); }},
    {Key::kBack, [](const SceneInven& inventory) { return NoticeNo(inventory); }},
    {Key::kBack, [](const SceneInven&) -> KeyTarget { return CentreOf(SceneInven::kBackArea); }},
};

}  // namespace

KeyTarget SceneInven::KeyTargetFor(Key key) const {
  return KeyTargetIn(kInventoryKeys, *this, key);
}

}  // namespace dd
