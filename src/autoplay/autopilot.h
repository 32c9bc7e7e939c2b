#pragma once

#include <string>

#include "autoplay/gesture.h"
#include "autoplay/screen_view.h"
#include "autoplay/strategy.h"

namespace dd {

class Info;

// The figures the screens show about the party between touches: the gold label, the bag's
// counters, the shop's levels and portraits. Nothing in here tells what a draw will bring.
struct PartyFacts {
  int money = 0;
  int hpPotions = 0;
  int mpPotions = 0;
  int bombs = 0;
  bool reviverOwned = false;
  int selectedChar = 0;
  int waitingChar = -1;
  bool hired[5] = {true, false, false, false, false};
  int level[5] = {1, 1, 1, 1, 1};
  int skillLv[5][3] = {};
};

PartyFacts FactsFrom(const Info& info);

// Plays the game as a player would: looks at the screen, decides by its strategy, and answers
// with one gesture at one of the screen's own buttons.
class Autopilot {
 public:
  explicit Autopilot(Strategy strategy) : strategy_(std::move(strategy)) {}

  Gesture Next(const ScreenView& view, const PartyFacts& facts);

  const Strategy& GetStrategy() const { return strategy_; }
  // Items the autopilot sold, so a watcher can tell a sale from a lost record.
  int ItemsSold() const { return itemsSold_; }

 private:
  // Between two runs the autopilot shops, then sorts its equipment, then starts.
  enum class Errand { kShop, kInventory, kStart };

  void Entered(const std::string& scene);

  Gesture Hub(const ScreenView& view);
  Gesture Run(const ScreenView& view, const PartyFacts& facts);
  Gesture RunNotice(const ScreenView& view);
  Gesture Battle(const ScreenView& view, const PartyFacts& facts);
  Gesture Pub(const ScreenView& view);
  Gesture Walk(const ScreenView& view, const PartyFacts& facts);
  // A consumable from the bag: opens the bag first when it is closed. Nothing when none is due.
  bool UseFromBag(const ScreenView& view, const PartyFacts& facts, Gesture* gesture);
  Gesture Result(const ScreenView& view);
  Gesture Shop(const ScreenView& view, const PartyFacts& facts);
  Gesture ShopPopup(const ScreenView& view, const PartyFacts& facts);
  Gesture Inventory(const ScreenView& view);

  Strategy strategy_;
  std::string scene_;
  Errand errand_ = Errand::kShop;

  // Per battle turn: what was already tried before the next spin.
  bool skillTried_ = false;
  bool chanceTried_ = false;
  bool bagUsed_ = false;
  int resultTaps_ = 0;
  int hunchbackTaps_ = 0;

  // Per shop visit.
  int shopStep_ = 0;
  int shopGood_ = 0;  // the good whose popup was opened, 0 for a party button
  bool waitingTried_ = false;

  // Per inventory visit: the bag position looked at and how far its sorting has come.
  int invenSlot_ = 0;
  int invenStage_ = 0;
  int invenDrags_ = 0;
  int statsBefore_ = 0;
  int itemsSold_ = 0;
};

}  // namespace dd
