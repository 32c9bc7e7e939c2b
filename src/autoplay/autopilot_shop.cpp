/*
 * Works through the shop as a list of steps, one gesture per look. Shop() takes the step at
 * shopStep_ and taps the shelf or a button; while a popup is open, ShopPopup() answers it instead
 * and moves the step on when a good is finished with. Wanted() and Affords() are asked before
 * opening a good and again before each Buy, so counts and gold are checked anew after a purchase.
 * shopGood_ carries the chosen cell from the shelf into the popup.
 */
#include <cstdio>

#include "autoplay/autopilot.h"
#include "autoplay/screen_places.h"
#include "shop/party_rules.h"
#include "shop/shop_touches.h"

namespace dd {
namespace {

constexpr int kGoodPrice = 500;
constexpr int kViking = 4;

enum class ShopStep { kWaiting, kLevelUp, kBox, kHpPotion, kMpPotion, kBomb, kReviver, kLeave };

// Shelf cells of the goods.
int CellOf(ShopStep step) {
  switch (step) {
    case ShopStep::kHpPotion:
      return 1;
    case ShopStep::kBox:
      return 2;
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

// Both orders hold the same eight steps and differ in whether levelling up comes before or after
// the goods. kLeave must stay last, since Shop() clamps shopStep_ to the final entry.
std::vector<ShopStep> StepsOf(const Strategy& strategy) {
  if (strategy.levelUpFirst) {
    return {ShopStep::kWaiting,  ShopStep::kLevelUp, ShopStep::kBox,     ShopStep::kHpPotion,
            ShopStep::kMpPotion, ShopStep::kBomb,    ShopStep::kReviver, ShopStep::kLeave};
  }
  return {ShopStep::kWaiting, ShopStep::kBox,     ShopStep::kHpPotion, ShopStep::kMpPotion,
          ShopStep::kBomb,    ShopStep::kReviver, ShopStep::kLevelUp,  ShopStep::kLeave};
}

// Needs a free waiting place and another hired hero from 0 to 3; character 4 does not count here,
// and nobody waits while it is selected.
bool SomeoneCanWait(const PartyFacts& facts) {
  if (facts.selectedChar == kViking || facts.waitingChar != -1) return false;
  for (int c = 0; c < kViking; ++c) {
    if (c != facts.selectedChar && facts.hired[c]) return true;
  }
  return false;
}

// The shop's "CON : held/most" line; false while it is not on screen.
bool ReadCon(const ScreenView& view, int* held, int* most) {
  const std::string* line = view.Text("CON : ");
  return line && std::sscanf(line->c_str(), "CON : %d/%d", held, most) == 2;
}

}  // namespace

int Autopilot::Reserve(const PartyFacts& facts) const {
  return strategy_.keepGold + HireReserve(strategy_, facts, reached_);
}

// How many more of a good to buy; zero or less means none, as when 5 MP potions are the goal and 7
// are carried.
int Autopilot::Wanted(const PartyFacts& facts, int cell) const {
  switch (cell) {
    case 1:
      return HpPotionsWanted(strategy_, facts, conHeld_, conMost_);
    case 2:
      return WantsBox(strategy_, facts, Reserve(facts), conHeld_ >= conMost_) ? 1 : 0;
    case 4:
      return strategy_.mpPotions - facts.mpPotions;
    case 7:
      return strategy_.bombs - facts.bombs;
    case 10:
      return strategy_.buyReviver && facts.waitingChar != -1 && !facts.reviverOwned ? 1 : 0;
    default:
      return 0;
  }
}

// The strategy's own counts spend down to keepGold; whatever goes beyond them, the gold saved
// for a hire as well stays.
bool Autopilot::Affords(const PartyFacts& facts, int cell, int price) const {
  // With 700 gold, keepGold 100 and 1000 saved for a hire, a bomb at 500 passes (200 left, 100
  // needed) but a box does not (1100 needed).
  const bool counted =
      (cell == 1 && facts.hpPotions < strategy_.hpPotions) || cell == 4 || cell == 7 || cell == 10;
  return facts.money - price >= (counted ? strategy_.keepGold : Reserve(facts));
}

Gesture Autopilot::ShopPopup(const ScreenView& view, const PartyFacts& facts) {
  const std::vector<const ViewButton*> skills = view.Buttons(pictures::kSkillIcons);
  if (!skills.empty()) {
    for (int skill : strategy_.skillOrder) {
      for (const ViewButton* button : skills) {
        if (button->order == skill - 1 && button->onScreen) return Gesture::Tap(button->centre);
      }
    }
    // None of the preferred skills is on screen, so the first one is taken rather than leaving the
    // popup open.
    return Gesture::Tap(skills.front()->centre);
  }
  const ViewButton* buy = view.Button(pictures::kAnswers, AnswerCellX(NoticeButton::kBuy), 0);
  const ViewButton* ok = view.Button(pictures::kAnswers, AnswerCellX(NoticeButton::kOk), 0);
  const ViewButton* cancel = view.Button(pictures::kAnswers, AnswerCellX(NoticeButton::kNo), 0);
  if (buy && cancel) {
    if (ok) {
      // A refusal ends shopping for that good; a purchase lets the next Buy follow.
      if (!view.Text("You bought") && !view.Text("You got") && !view.Text("You hired")) {
        // With -1 the next look, once OK has gone, falls through to cancel and moves on to the
        // next step.
        shopGood_ = -1;
      }
      return Gesture::Tap(ok->centre);
    }
    if (shopGood_ > 0 && Wanted(facts, buy->tag) > 0 && Affords(facts, buy->tag, kGoodPrice)) {
      return Gesture::Tap(buy->centre);
    }
    shopGood_ = 0;
    ++shopStep_;
    return Gesture::Tap(cancel->centre);
  }
  if (ok) {
    const std::vector<ShopStep> steps = StepsOf(strategy_);
    const bool levelling = steps[static_cast<std::size_t>(shopStep_)] == ShopStep::kLevelUp;
    // Other notices leave the step alone, so Shop() tries for a further level.
    if (levelling && (view.Text("Not enough Gold.") || view.Text(kMaxLevelText))) ++shopStep_;
    return Gesture::Tap(ok->centre);
  }
  return Gesture::Wait(kGlanceFrames);
}

Gesture Autopilot::Shop(const ScreenView& view, const PartyFacts& facts) {
  // While the line is not on screen, the last numbers read stay in force.
  ReadCon(view, &conHeld_, &conMost_);
  const std::vector<ShopStep> steps = StepsOf(strategy_);
  if (shopStep_ >= static_cast<int>(steps.size())) shopStep_ = static_cast<int>(steps.size()) - 1;
  const bool popup =
      !view.Buttons(pictures::kAnswers).empty() || !view.Buttons(pictures::kSkillIcons).empty();
  if (popup) return ShopPopup(view, facts);

  // Each case returns a gesture or advances the step, and kLeave returns, so the loop ends.
  for (;;) {
    const ShopStep step = steps[static_cast<std::size_t>(shopStep_)];
    const int character = facts.selectedChar;
    switch (step) {
      case ShopStep::kWaiting:
        // Moved on before the tap, so the waiting button is not tapped again at the next look.
        ++shopStep_;
        if (SomeoneCanWait(facts) && !waitingTried_) {
          waitingTried_ = true;
          return Gesture::Tap(ShopButtonFor(ShopButton::kWaiting).rect);
        }
        continue;
      case ShopStep::kLevelUp:
        if (character >= 0 && character <= kViking && facts.level[character] < kMaxCharacterLevel &&
            Affords(facts, 0, LevelUpPrice(character, facts.level[character]))) {
          return Gesture::Tap(ShopButtonFor(ShopButton::kLevelUp).rect);
        }
        ++shopStep_;
        continue;
      case ShopStep::kLeave:
        errand_ = Errand::kInventory;
        return Gesture::Tap(ShopButtonFor(ShopButton::kBag).rect);
      default: {
        const int cell = CellOf(step);
        if (Wanted(facts, cell) > 0 && Affords(facts, cell, kGoodPrice)) {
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
