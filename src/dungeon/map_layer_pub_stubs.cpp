// Stand-ins until the pub joins the run: finding it raises nothing.
#include "dungeon/map_layer.h"

namespace dd {

void MapLayer::MapEventPub() {
  LandNothing();
}
void MapLayer::PubActionTouched() {}
void MapLayer::PubExitTouched() {}
void MapLayer::PubSpinReleased() {}
void MapLayer::PubExitReleased() {}

}  // namespace dd
