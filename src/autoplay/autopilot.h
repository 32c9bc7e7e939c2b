#pragma once

#include <string>

#include "autoplay/battle_figures.h"
#include "autoplay/farm_plan.h"
#include "autoplay/gesture.h"
#include "autoplay/screen_view.h"
#include "autoplay/spending_rules.h"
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
  explicit Autopilot(Strategy strategy) : strategy_(std::move(strategy)), farm_(strategy_) {}
  Autopilot(const Autopilot&) = delete;
  Autopilot& operator=(const Autopilot&) = delete;

  Gesture Next(const ScreenView& view, const PartyFacts& facts);

  const Strategy& GetStrategy() const { return strategy_; }
  // Items the autopilot sold, so a watcher can tell a sale from a lost record.
  int ItemsSold() const { return itemsSold_; }

 private:
  // Between two runs the autopilot shops, then sorts its equipment, then starts.
  enum class Errand { kShop, kInventory, kStart };

  void Entered(const std::string& scene);

  Gesture Hub(const ScreenView& view, const PartyFacts& facts);
  Gesture Run(const ScreenView& view, const PartyFacts& facts);
  Gesture RunNotice(const ScreenView& view, const PartyFacts& facts);
  Gesture Battle(const ScreenView& view, const PartyFacts& facts);
  Gesture Pub(const ScreenView& view, const PartyFacts& facts);
  bool PubWorthIt(const ScreenView& view, const PartyFacts& facts) const;
  Gesture Walk(const ScreenView& view, const PartyFacts& facts);
  // A consumable from the bag: opens the bag first when it is closed. Nothing when none is due.
  bool UseFromBag(const ScreenView& view, const PartyFacts& facts, Gesture* gesture);
  Gesture Result(const ScreenView& view);
  Gesture Shop(const ScreenView& view, const PartyFacts& facts);
  Gesture ShopPopup(const ScreenView& view, const PartyFacts& facts);
  // How many more of a good (by its shelf cell) to buy, and whether the purse allows one.
  int Wanted(const PartyFacts& facts, int cell) const;
  bool Affords(const PartyFacts& facts, int cell, int price) const;
  // Gold spent only on what the strategy counts on: kept, and saved for a hire.
  int Reserve(const PartyFacts& facts) const;
  Gesture Inventory(const ScreenView& view, const PartyFacts& facts);
  // Worn pieces, one step after another while the gold lasts. False when done.
  bool Intensify(const ScreenView& view, const PartyFacts& facts, Gesture* gesture);
  Gesture AnswerIntensify(const ScreenView& view, const PartyFacts& facts);
  // What the stats the inventory prints are worth, by the battles seen or else by the table.
  double StatsWorth(const ScreenView& view, const PartyFacts& facts) const;

  Strategy strategy_;
  std::string scene_;
  Errand errand_ = Errand::kShop;
  int level_ = 1;    // the dungeon level of the last run looked at
  int reached_ = 1;  // the highest level a run was seen on
  FarmPlan farm_;
  int plannedRow_ = -1;  // the hub's row chosen for the next run
  bool onNewest_ = true;
  bool attempt_ = false;  // this run goes all the way
  bool farming_ = false;  // this run fills the purse for the wall: the bag is kept for it
  bool BagFull() const { return conMost_ > 0 && conHeld_ >= conMost_; }
  BattleFigures figures_;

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
  int conHeld_ = 0;  // the shop's "CON : held/most"
  int conMost_ = 0;

  // Per inventory visit: the bag position looked at and how far its sorting has come.
  int invenSlot_ = 0;
  int invenStage_ = 0;
  int invenDrags_ = 0;
  double statsBefore_ = 0;
  int itemsSold_ = 0;
  // Per inventory visit, once the bag is sorted: the worn pieces as their panels show them.
  enum class Step { kSurvey, kChoose, kPress, kDone };
  Step intensifyStep_ = Step::kSurvey;
  int pieceLooked_ = 0;
  bool pieceSelected_ = false;
  WornPiece pieces_[4];
};

}  // namespace dd
