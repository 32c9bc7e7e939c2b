/*
 * Works through a shopping list, one tap per look. shopStep_ is the position in the list from
 * StepsOf(); Shop() skips steps that are not wanted or not affordable and taps for the first that
 * is, while ShopPopup() answers whatever that tap opened and moves the step on when it is
 * finished. shopGood_ links the two by holding the shelf cell whose popup is open. Entering the
 * scene resets all of this.
 */
#include "autoplay/autopilot.h"
#include "autoplay/screen_places.h"
#include "shop/party_rules.h"
#include "shop/shop_touches.h"

namespace dd {
namespace {

constexpr int kGoodPrice = 500;
constexpr int kViking = 4;

enum class ShopStep { kWaiting, kLevelUp, kHpPotion, kMpPotion, kBomb, kReviver, kLeave };

// Shelf cells of the goods.
int CellOf(ShopStep step) {
  switch (step) {
    case ShopStep::kHpPotion:
      return 1;
    case ShopStep::kMpPotion:
      return 4;
    case ShopStep::kBomb:
      return 7;
    case ShopStep::kReviver:
      return 10;
    default:
      return 0;
  }
}

// kWaiting precedes kReviver in both orders because Wanted() asks for a reviver only once someone
// waits. kLeave must stay last: it ends the loop in Shop().
std::vector<ShopStep> StepsOf(const Strategy& strategy) {
  if (strategy.levelUpFirst) {
    return {ShopStep::kWaiting, ShopStep::kLevelUp, ShopStep::kHpPotion, ShopStep::kMpPotion,
            ShopStep::kBomb,    ShopStep::kReviver, ShopStep::kLeave};
  }
  return {ShopStep::kWaiting, ShopStep::kHpPotion, ShopStep::kMpPotion, ShopStep::kBomb,
          ShopStep::kReviver, ShopStep::kLevelUp,  ShopStep::kLeave};
}

bool SomeoneCanWait(const PartyFacts& facts) {
  // A selected viking rules out a waiting partner, and the loop below stops short of him, so he is
  // not counted as a candidate either.
  if (facts.selectedChar == kViking || facts.waitingChar != -1) return false;
  for (int c = 0; c < kViking; ++c) {
    if (c != facts.selectedChar && facts.hired[c]) return true;
  }
  return false;
}

// How many more of a good the strategy wants, by the counts the popups and the bag show.
int Wanted(const Strategy& strategy, const PartyFacts& facts, int cell) {
  switch (cell) {
    case 1:
      // Holding more than the target gives a negative number, which callers treat like 0: a target
      // of 3 with 5 held is -2.
      return strategy.hpPotions - facts.hpPotions;
    case 4:
      return strategy.mpPotions - facts.mpPotions;
    case 7:
      return strategy.bombs - facts.bombs;
    case 10:
      return strategy.buyReviver && facts.waitingChar != -1 && !facts.reviverOwned ? 1 : 0;
    default:
      return 0;
  }
}

bool Affords(const Strategy& strategy, const PartyFacts& facts, int price) {
  // The reserve must survive the purchase: with keepGold at 700, a price of 500 needs 1200 gold,
  // and 1199 is refused.
  return facts.money - price >= strategy.keepGold;
}

}  // namespace

Gesture Autopilot::ShopPopup(const ScreenView& view, const PartyFacts& facts) {
  const std::vector<const ViewButton*> skills = view.Buttons(pictures::kSkillIcons);
  if (!skills.empty()) {
    // The strategy's order decides, not the screen's; if none of its skills is on screen, the
    // first icon is taken so that the popup still gets an answer.
    for (int skill : strategy_.skillOrder) {
      for (const ViewButton* button : skills) {
        if (button->order == skill - 1 && button->onScreen) return Gesture::Tap(button->centre);
      }
    }
    return Gesture::Tap(skills.front()->centre);
  }
  const ViewButton* buy = view.Button(pictures::kAnswers, 0, 0);
  const ViewButton* ok = view.Button(pictures::kAnswers, 68, 0);
  const ViewButton* cancel = view.Button(pictures::kAnswers, 136, 0);
  if (buy && cancel) {
    if (ok) {
      // A refusal ends shopping for that good; a purchase lets the next Buy follow.
      if (!view.Text("You bought")) shopGood_ = -1;
      return Gesture::Tap(ok->centre);
    }
    // Each look brings new counts, so with a target of 3 and 1 held, Buy is tapped twice before
    // Wanted() reaches 0. After a refusal shopGood_ is -1, which leads straight to Cancel.
    if (shopGood_ > 0 && Wanted(strategy_, facts, buy->tag) > 0 &&
        Affords(strategy_, facts, kGoodPrice)) {
      return Gesture::Tap(buy->centre);
    }
    shopGood_ = 0;
    ++shopStep_;
    return Gesture::Tap(cancel->centre);
  }
  if (ok) {
    const std::vector<ShopStep> steps = StepsOf(strategy_);
    const bool levelling = steps[static_cast<std::size_t>(shopStep_)] == ShopStep::kLevelUp;
    // Only these two answers end levelling; after any other notice the step stays and Shop() may
    // level up again.
    if (levelling && (view.Text("Not enough Gold.") || view.Text(kMaxLevelText))) ++shopStep_;
    return Gesture::Tap(ok->centre);
  }
  return Gesture::Wait(kGlanceFrames);
}

Gesture Autopilot::Shop(const ScreenView& view, const PartyFacts& facts) {
  const std::vector<ShopStep> steps = StepsOf(strategy_);
  // Popups can push the step past the end; clamping keeps the index valid and falls back to
  // kLeave.
  if (shopStep_ >= static_cast<int>(steps.size())) shopStep_ = static_cast<int>(steps.size()) - 1;
  const bool popup =
      !view.Buttons(pictures::kAnswers).empty() || !view.Buttons(pictures::kSkillIcons).empty();
  if (popup) return ShopPopup(view, facts);

  // Every pass returns or advances shopStep_, and kLeave returns, so the loop ends within the
  // list.
  for (;;) {
    const ShopStep step = steps[static_cast<std::size_t>(shopStep_)];
    const int character = facts.selectedChar;
    switch (step) {
      case ShopStep::kWaiting:
        // Advances before the tap, so the waiting button gets one attempt whether or not it works.
        ++shopStep_;
        if (SomeoneCanWait(facts) && !waitingTried_) {
          waitingTried_ = true;
          return Gesture::Tap(ShopButtonFor(ShopButton::kWaiting).rect);
        }
        continue;
      case ShopStep::kLevelUp:
        if (character >= 0 && character <= kViking && facts.level[character] < kMaxCharacterLevel &&
            Affords(strategy_, facts, LevelUpPrice(character, facts.level[character]))) {
          return Gesture::Tap(ShopButtonFor(ShopButton::kLevelUp).rect);
        }
        ++shopStep_;
        continue;
      case ShopStep::kLeave:
        // Set before leaving, because the hub reads the errand to choose its next button.
        errand_ = Errand::kInventory;
        return Gesture::Tap(ShopButtonFor(ShopButton::kBag).rect);
      default: {
        const int cell = CellOf(step);
        if (Wanted(strategy_, facts, cell) > 0 && Affords(strategy_, facts, kGoodPrice)) {
          shopGood_ = cell;
          return Gesture::Tap(places::ShelfCell(cell));
        }
        ++shopStep_;
        continue;
      }
    }
  }
}

}  // namespace dd
