/*
 * Turns item values into pixel corners on the sheet: kind 2, material 1 gives (74, 222).
 */
#include "items/item_pictures.h"

#include <algorithm>

namespace dd {

ItemCell FrameCell(int state) {
  return {kItemCell * std::clamp(state, 0, 4), 0};
}

ItemCell IconCell(int type, int material) {
  return {kItemCell * std::clamp(material, 0, 4), kItemCell * (std::clamp(type, 0, 3) + 1)};
}

}  // namespace dd
