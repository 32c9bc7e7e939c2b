/*
 * Decides what the end of a run shows and where it leads, using values passed in and touching no
 * saved data. ScoreWithBonus fixes the final score, MakeResultRows lays out the figures, and
 * NextShownScore moves the displayed total towards that score. ResultButtonsAt maps a touch to a
 * button, whose exit function then picks the next screen and fade time.
 */
#include "dungeon/run_end_rules.h"

#include <climits>
#include <cstdint>

#include "battle/monster_table.h"
#include "platform/random.h"

namespace dd {

namespace {

constexpr int kFixedFirstRow = 1000;

// The array is sized by kTipCount. Too many texts fail to compile, but too few would leave null
// pointers that DrawTip can select.
constexpr const char* kTips[kTipCount] = {
    "Kill boss monster and the next Lv. dungeon will open.",
    "While in battle, touch character to select skills.",
    "Your chracter's skill will level up automatically as they gain level.",
    "You can pay to level up your chracter in the shop.",
    "Purchased items can be used in dungeon. ",
    "You can hire new character in the tavern.",
    "You can reset your character in option page.",
    "You can equip, sell and intensify your equipments.",
    "Intensify your equipments to be stronger.",
    "You can check your treasure collection in Treasure room.",
    "Each treasure have unique ability.",
};

}  // namespace

ResultRows MakeResultRows(int killScore, int exploreScore, int shownScore, int bestScoreAtStart,
                          int moneyGained) {
  ResultRows rows;
  rows.values[0] = kFixedFirstRow;
  rows.values[1] = killScore;
  rows.values[2] = exploreScore;
  // This row takes the counter's current value, not the final total, so the rows can be rebuilt
  // while it is still climbing.
  rows.values[ResultRows::kTotalRow] = shownScore;
  rows.values[4] = bestScoreAtStart;
  rows.values[5] = moneyGained;
  return rows;
}

int ScoreWithBonus(int totalScore, int scorePercent) {
  // A zero or negative percentage leaves the score unchanged, so the option can never lower it.
  if (scorePercent <= 0) return totalScore;
  // Stacked options can reach thousands of percent; the score saturates instead of wrapping.
  const std::int64_t bonus = static_cast<std::int64_t>(totalScore) * scorePercent / 100;
  const std::int64_t sum = totalScore + bonus;
  return sum > INT_MAX ? INT_MAX : static_cast<int>(sum);
}

int NextShownScore(int shownScore, int totalScore) {
  // A shown score already above the total snaps straight to it.
  return shownScore < totalScore ? shownScore + 1 : totalScore;
}

int DrawTip(Rng& rng) {
  return static_cast<int>(rng.Next() % kTipCount);
}

const char* TipText(int tip) {
  return tip >= 0 && tip < kTipCount ? kTips[tip] : "";
}

bool BossChestOffered(bool bossKilled, int dungeonLevel, bool noticeOpen) {
  if (!bossKilled) return false;
  // On the treasure level the notice does not matter; elsewhere an open notice withholds the
  // chest.
  return dungeonLevel == kTreasureChestLevel || !noticeOpen;
}

ResultPress ResultButtonsAt(float x, float y) {
  auto inside = [x, y](float left, float bottom, float width, float height) {
    return x >= left && x <= left + width && y >= bottom && y <= bottom + height;
  };
  ResultPress press;
  // The back area covers x -81 to 86 and y -42 to 46, the shop area x 142 to 302 and y 0 to 40.
  // Edges count as inside, and the gap between them means one touch can press at most one button.
  press.back = inside(-81, -42, 167, 88);
  press.shop = inside(142, 0, 160, 40);
  return press;
}

bool FirstFinalVictory(int dungeonLevel, bool bossKilled, bool gameClearOk) {
  return dungeonLevel == kFinalLevel && bossKilled && !gameClearOk;
}

ResultExitChoice BackButtonExit(int dungeonLevel, bool bossKilled, bool gameClearOk) {
  if (FirstFinalVictory(dungeonLevel, bossKilled, gameClearOk)) return {ResultExit::kEnding, 0.1f};
  return {ResultExit::kHub, 1.0f};
}

ResultExitChoice ShopButtonExit(int dungeonLevel, bool bossKilled, bool gameClearOk) {
  // kNone leads nowhere, which leaves the back button as the way to the ending.
  if (FirstFinalVictory(dungeonLevel, bossKilled, gameClearOk)) return {ResultExit::kNone, 0.0f};
  return {ResultExit::kShop, 0.1f};
}

}  // namespace dd
