/*
 * Maps a dungeon level or character number to a picture file and, for heroes, to the cell cut from
 * it. Nothing is loaded here and no state is kept; callers get names and rectangles.
 */
#include "dungeon/run_pictures.h"

#include "platform/text_format.h"

namespace dd {

std::string BattleBackgroundFile(int dungeonLevel) {
  if (dungeonLevel <= 3) return "img_game_battle_bg_01.png";
  if (dungeonLevel <= 6) return "img_game_battle_bg_02(480x800).png";
  if (dungeonLevel <= 9) return "img_game_battle_bg_03(480x800).png";
  return "img_game_battle_bg_04(480x800).png";
}

std::string MonsterSheetFile(int dungeonLevel) {
  // The number is padded to two digits: level 7 gives img_monster_lv07.png, level 10 gives
  // img_monster_lv10.png.
  return FormatText("img_monster_lv%02d.png", dungeonLevel);
}

PictureCell HeroPicture(int character) {
  constexpr int kCell = 256;
  if (character == 4) return {"img_cha_01_02(256x256).png", 0, 0, kCell, kCell};
  if (character < 0 || character > 4) character = 0;
  // The sheet holds two cells a row: character 3 gives column 3 % 2 = 1 and row 3 / 2 = 1, so its
  // cell starts at (256, 256).
  return {"img_cha_01_01.png", (character % 2) * kCell, (character / 2) * kCell, kCell, kCell};
}

PictureCell HeroThumbnail(int character) {
  constexpr int kWidth = 153;
  constexpr int kHeight = 154;
  if (character == 4) return {"img_cha_tumbnail02(153x154).png", 0, 0, kWidth, kHeight};
  if (character < 0 || character > 4) return {};
  return {"img_cha_tumbnail01(153x154).png", (character % 2) * kWidth, (character / 2) * kHeight,
          kWidth, kHeight};
}

}  // namespace dd
