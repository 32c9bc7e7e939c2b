// Stand-ins until the run can end on its result screen.
#include "dungeon/map_layer.h"

namespace dd {

void MapLayer::TotScoreSum() {}
void MapLayer::GameOver() {}
void MapLayer::ResultTouchBegan(Vec2) {}
void MapLayer::ResultShopReleased() {}
void MapLayer::ResultBackReleased() {}

}  // namespace dd
