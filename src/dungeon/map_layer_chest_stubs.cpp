// Stand-ins until the chest joins the run: a chest square raises nothing.
#include "dungeon/map_layer.h"

namespace dd {

void MapLayer::MapEventChest() {
  LandNothing();
}
void MapLayer::ChestOpen() {}

}  // namespace dd
