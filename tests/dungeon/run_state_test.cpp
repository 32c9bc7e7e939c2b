/*
 * Covers how a run starts from the saved record and which pictures it uses. NewRunState derives
 * level, track, gold and revival from the record, and TakeHero then fills in the hero's figures.
 * ActiveCharacter needs both the run and the record, since the run only says which of the record's
 * two characters is playing. The picture tests map level or character to a file and cell without
 * any run.
 */
#include "dungeon/run_state.h"

#include <gtest/gtest.h>

#include "dungeon/run_pictures.h"

namespace dd {
namespace {

// The level is raised to at least 1, so 0 and -4 both start on level 1. The track has ten squares
// per level: level 5 gives 50.
TEST(RunStateTest, SetUpFollowsTheRecord) {
  struct Case {
    int dungeonLv;
    int reviverTreasures;
    int level;
    int track;
    bool reviveReady;
  };
  const Case cases[] = {
      {1, 0, 1, 10, false},  {10, 1, 10, 100, true}, {0, 3, 1, 10, true},
      {-4, 0, 1, 10, false}, {5, 0, 5, 50, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dungeonLv);
    Info info;
    info.dungeonLv = c.dungeonLv;
    info.money = 1234;
    info.bestScore = 5678;
    // Index 11 is treasure 12, as the array is zero-based. One copy is enough for a revival, and
    // three still give a single ready flag.
    info.treasureCount[11] = c.reviverTreasures;
    info.treasureCount[10] = 7;  // a neighbour of the reviver must not count
    const RunState run = NewRunState(info);
    EXPECT_EQ(run.dungeonLevel, c.level);
    EXPECT_EQ(run.trackLength, c.track);
    EXPECT_EQ(run.reviveReady, c.reviveReady);
    // The run's purse starts from the stored gold, while moneyGained counts from zero, so the two
    // differ from the first step.
    EXPECT_EQ(run.runMoney, 1234);
    EXPECT_EQ(run.bestScoreAtStart, 5678);
    EXPECT_EQ(run.moneyGained, 0);
    EXPECT_EQ(run.totalScore, 0);
    EXPECT_EQ(run.squaresMoved, 0);
    EXPECT_EQ(run.pointsPerStep, 100);
    EXPECT_EQ(run.pointsPerKill, 200);
    EXPECT_FALSE(run.atGoal || run.diceBusy || run.poisoned || run.pubFound || run.inBattle ||
                 run.waitingHeroActive);
    EXPECT_EQ(run.goblinShield, 0);
  }
}

TEST(RunStateTest, HeroFieldsAndTheActiveCharacter) {
  Info info;
  info.selectedChar = 3;
  info.waitingChar = 1;
  RunState run = NewRunState(info);
  // The shown bars start full: TakeHero copies each maximum to the shown value as well.
  TakeHero(run, 300, 850, 25, 1);
  EXPECT_EQ(run.maxHp, 300);
  EXPECT_EQ(run.shownHp, 300);
  EXPECT_EQ(run.maxMp, 850);
  EXPECT_EQ(run.shownMp, 850);
  EXPECT_EQ(run.baseAtk, 25);
  EXPECT_EQ(run.baseDef, 1);
  EXPECT_EQ(ActiveCharacter(run, info), 3);
  // The flag switches from the selected character to the waiting one. The record itself stays
  // unchanged.
  run.waitingHeroActive = true;
  EXPECT_EQ(ActiveCharacter(run, info), 1);
}

// Three levels share a background, and level 10 has its own. Monster sheets go by single level,
// with the number padded to two digits.
TEST(RunPicturesTest, BackgroundAndMonsterSheetByLevel) {
  const std::pair<int, const char*> backgrounds[] = {
      {1, "img_game_battle_bg_01.png"},           {3, "img_game_battle_bg_01.png"},
      {4, "img_game_battle_bg_02(480x800).png"},  {6, "img_game_battle_bg_02(480x800).png"},
      {7, "img_game_battle_bg_03(480x800).png"},  {9, "img_game_battle_bg_03(480x800).png"},
      {10, "img_game_battle_bg_04(480x800).png"},
  };
  for (const auto& [level, file] : backgrounds) EXPECT_EQ(BattleBackgroundFile(level), file);
  EXPECT_EQ(MonsterSheetFile(1), "img_monster_lv01.png");
  EXPECT_EQ(MonsterSheetFile(10), "img_monster_lv10.png");
}

// Four characters fill a two-by-two sheet, row by row: character 3 is in column 1, row 1, so its
// hero cell starts at (256, 256) and its thumbnail at (153, 154). Character 4 begins the second
// sheet.
TEST(RunPicturesTest, HeroCellsByCharacter) {
  struct Case {
    int character;
    const char* hero;
    int heroX, heroY;
    const char* thumb;
    int thumbX, thumbY;
  };
  const Case cases[] = {
      {0, "img_cha_01_01.png", 0, 0, "img_cha_tumbnail01(153x154).png", 0, 0},
      {1, "img_cha_01_01.png", 256, 0, "img_cha_tumbnail01(153x154).png", 153, 0},
      {2, "img_cha_01_01.png", 0, 256, "img_cha_tumbnail01(153x154).png", 0, 154},
      {3, "img_cha_01_01.png", 256, 256, "img_cha_tumbnail01(153x154).png", 153, 154},
      {4, "img_cha_01_02(256x256).png", 0, 0, "img_cha_tumbnail02(153x154).png", 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.character);
    const PictureCell hero = HeroPicture(c.character);
    EXPECT_EQ(hero.file, c.hero);
    EXPECT_EQ(hero.x, c.heroX);
    EXPECT_EQ(hero.y, c.heroY);
    EXPECT_EQ(hero.width, 256);
    const PictureCell thumb = HeroThumbnail(c.character);
    EXPECT_EQ(thumb.file, c.thumb);
    EXPECT_EQ(thumb.x, c.thumbX);
    EXPECT_EQ(thumb.y, c.thumbY);
    EXPECT_EQ(thumb.width, 153);
    EXPECT_EQ(thumb.height, 154);
  }
  // No waiting companion: no thumbnail at all.
  EXPECT_TRUE(HeroThumbnail(-1).file.empty());
}

}  // namespace
}  // namespace dd
