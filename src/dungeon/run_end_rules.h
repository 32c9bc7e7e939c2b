#pragma once

namespace dd {

class Rng;

// The one level whose boss chest holds a treasure instead of a piece of gear.
constexpr int kTreasureChestLevel = 9;

// The result screen's six rows, top to bottom. The first is a fixed figure the screen always
// shows; the fourth is the total, which the screen counts up frame by frame.
struct ResultRows {
  static constexpr int kCount = 6;
  static constexpr int kTotalRow = 3;
  int values[kCount] = {};
};

ResultRows MakeResultRows(int killScore, int exploreScore, int shownScore, int bestScoreAtStart,
                          int moneyGained);

// The hero's worn "score" option is a percentage added to the run's score when the run ends.
int ScoreWithBonus(int totalScore, int scorePercent);

// One frame of the result counter: up by one until it reaches the total.
int NextShownScore(int shownScore, int totalScore);

constexpr int kTipCount = 11;
int DrawTip(Rng& rng);
// The tip text for a draw 0..10; an empty text for anything else.
const char* TipText(int tip);

// The boss chest holds a treasure on level 9 and equipment elsewhere; equipment needs a bag slot,
// and a run started from the bag-full notice was told it would get none.
bool BossChestOffered(bool bossKilled, int dungeonLevel, bool noticeOpen);

// Where the two result buttons lead. The first win over the last boss plays the ending instead
// of the hub, and closes the shop until it has played.
enum class ResultExit { kNone, kHub, kShop, kEnding };

struct ResultExitChoice {
  ResultExit to = ResultExit::kNone;
  float fadeSeconds = 0.0f;
};

// Which result button a touch at a window point (320 × 480, origin bottom left) presses.
struct ResultPress {
  bool back = false;
  bool shop = false;
};
ResultPress ResultButtonsAt(float x, float y);

bool FirstFinalVictory(int dungeonLevel, bool bossKilled, bool gameClearOk);
ResultExitChoice BackButtonExit(int dungeonLevel, bool bossKilled, bool gameClearOk);
ResultExitChoice ShopButtonExit(int dungeonLevel, bool bossKilled, bool gameClearOk);

}  // namespace dd
