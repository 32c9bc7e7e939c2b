#pragma once

namespace dd {

// The run screen's touch rectangles, in design points with the origin at the bottom left.
struct TouchArea {
  float x, y, width, height;
  bool Contains(float px, float py) const {
    return px >= x && px <= x + width && py >= y && py <= y + height;
  }
};

inline constexpr TouchArea kActionArea{142, 38, 160, 40};
// Pub exit; the chance button in battle.
inline constexpr TouchArea kLeftArea{20, 38, 100, 40};
inline constexpr TouchArea kBagArea{205, 400, 100, 50};
// The hero in battle opens the skills.
inline constexpr TouchArea kHeroArea{24, 220, 100, 100};
inline constexpr TouchArea kChestArea{90, 90, 140, 100};
inline constexpr TouchArea kResultBackArea{-81, -42, 167, 88};
inline constexpr TouchArea kResultShopArea{142, 0, 160, 40};

}  // namespace dd
