#pragma once

#include <functional>
#include <memory>
#include <string>

#include "battle/reel_rules.h"
#include "platform/engine/sprite.h"

namespace dd {

// What the reels show and how they draw it; the battle and the pub differ only here.
struct ReelSymbols {
  // Cells (100 x symbol, 0, 100, 100) of this picture.
  std::string texture;
  // A passing cell; `firstOfReelOne` is the very first strip of reel 1.
  std::function<int(int reel, bool firstOfReelOne)> spinCell;
  // The settling strip of a reel (1..3); its middle cell is the reel's result.
  std::function<FinalStrip(int reel)> finalStrip;
  // A picture standing in for a symbol's plain cell (the pub's colleague); null keeps the cell.
  std::function<std::shared_ptr<Sprite>(int symbol)> specialCell;
};

// The three slot reels: columns of 100 x 100 cells moving down through the window at x = 70,
// 190 and 310 of the stage. While they spin, each reel takes a new two-cell strip every 0.2 s.
// After the stop request, reel 1 settles on its next feed, and each settled reel (0.7 s) lets the
// next one settle; the final strips stay on the stage (tags 5, 6, 7) until the next spin.
class SlotReels {
 public:
  static constexpr float kReelX[kReelCount] = {70, 190, 310};
  static constexpr int kFinalStripTag = 5;  // reel r's final strip has tag 4 + r
  static constexpr float kSettleSeconds = 0.7f;

  struct Hooks {
    // Asked on every feed of reel 1: has the stop touch come?
    std::function<bool()> stopRequested;
    // A reel began to settle (its sound); reel 3 also ends the spinning loop.
    std::function<void(int reel)> onReelSettling;
    // The third reel has come to rest.
    std::function<void()> onSettled;
  };

  // Removes the last spin's final strips and sets three reels spinning on the stage.
  void Start(Node* stage, ReelSymbols symbols, Hooks hooks);
  // The final strips of the last spin go (leaving the pub or closing a battle).
  static void RemoveFinalStrips(Node* stage);

  // The per-reel stop flags of reels 2 and 3 (reel 1 follows the stop request).
  bool ReelStopped(int reel) const { return reel >= 2 && reel <= 3 && stopped_[reel - 1]; }
  void ClearStopFlags() { stopped_[1] = stopped_[2] = false; }
  int Result(int reel) const { return reel >= 1 && reel <= 3 ? results_[reel - 1] : 0; }
  int Code() const { return ReelCode(results_[0], results_[1], results_[2]); }

  // Seen from the battle: BattleSlotAdd01..03 and BattleSlotStop02/03.
  void Feed(int reel);
  void Settle(int reel);

 private:
  std::shared_ptr<Node> MakeStrip(const int* cells, int count) const;
  // A strip of two spinning cells runs down the reel and calls in the next; the first strips of a
  // spin start one cell lower than those fed after them.
  void SpinStrip(int reel, bool firstOfReelOne, bool fromAbove);

  Node* stage_ = nullptr;
  ReelSymbols symbols_;
  Hooks hooks_;
  bool stopped_[kReelCount] = {};
  int results_[kReelCount] = {};
  // Bumped at every start, so the strips of an earlier spin that are still moving stop feeding.
  int generation_ = 0;
};

}  // namespace dd
