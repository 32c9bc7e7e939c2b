#pragma once

namespace dd {

// Every equipment picture is a 74 × 74 cell of one sheet: the rarity frames on the top row, then
// one row per kind with a column per material.
inline constexpr const char* kItemSheet = "img_item_equipments(74x74).png";
constexpr int kItemCell = 74;

struct ItemCell {
  int x = 0;
  int y = 0;
};

// A value the sheet has no cell for (a save edited by hand) shows the nearest cell there is.
ItemCell FrameCell(int state);
ItemCell IconCell(int type, int material);

}  // namespace dd
