#include "dungeon/map_layer.h"

#include "dungeon/touch_areas.h"
#include "platform/engine/key_touch.h"
#include "screen/notice_box.h"

namespace dd {
namespace {

Vec2 Middle(TouchArea area) {
  return CentreOf(Rect{area.x, area.y, area.width, area.height});
}

KeyTarget When(bool live, TouchArea area) {
  return live ? KeyTarget(Middle(area)) : std::nullopt;
}

// The rows run in the order the run's own touch handling looks at its state: a notice's
// buttons take the touch before anything under them.
const KeyRow<MapLayer> kRunKeys[] = {
    {Key::kMain, [](const MapLayer& run) { return NoticeYes(run); }},
    // The result screen goes on through its back button.
    {Key::kMain, [](const MapLayer& run) { return When(run.run.resultShown, kResultBackArea); }},
    {Key::kMain, [](const MapLayer& run) { return When(run.run.chestWaiting, kChestArea); }},
    // The throw, the battle's spin and stop, the pub's spin and stop; any touch closes the
    // victory window.
    {Key::kMain, [](const MapLayer&) -> KeyTarget { return Middle(kActionArea); }},
    {Key::kBack, [](const MapLayer& run) { return NoticeNo(run); }},
    {Key::kBack, [](const MapLayer& run) { return When(run.run.resultShown, kResultBackArea); }},
    {Key::kBack, [](const MapLayer& run) { return When(run.run.bagOpen, kBagArea); }},
    {Key::kBack, [](const MapLayer& run) { return When(run.run.inPub, kLeftArea); }},
};

}  // namespace

KeyTarget MapLayer::KeyTargetFor(Key key) const {
  return KeyTargetIn(kRunKeys, *this, key);
}

}  // namespace dd
