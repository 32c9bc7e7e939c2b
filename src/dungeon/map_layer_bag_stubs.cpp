// Stand-in until the bag's items can be used.
#include "dungeon/map_layer.h"

namespace dd {

void MapLayer::ItemUse(Node*) {}

}  // namespace dd
