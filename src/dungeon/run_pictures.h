#pragma once

#include <string>

#include "platform/engine/geometry.h"

namespace dd {

// A rectangle cut from a picture file, in pixels from the picture's upper-left corner.
struct PictureCell {
  std::string file;
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

// The cell as the rectangle a sprite takes from its texture.
inline Rect CellRect(const PictureCell& cell) {
  return {static_cast<float>(cell.x), static_cast<float>(cell.y), static_cast<float>(cell.width),
          static_cast<float>(cell.height)};
}

// The battle backdrop grows darker every three levels.
std::string BattleBackgroundFile(int dungeonLevel);
// Only the monster sheet of the run's own level is loaded.
std::string MonsterSheetFile(int dungeonLevel);

// The hero's 256 × 256 picture; characters outside the roster get the warrior's.
PictureCell HeroPicture(int character);
// The 153 × 154 portrait of the top panel; none (empty file) for a character outside 0..4.
PictureCell HeroThumbnail(int character);

}  // namespace dd
