/*
 * Chooses one gesture for each look at a dungeon run. Run() tests the view's flags in a fixed
 * order and hands over to the handler for a result, notice, tavern, battle or walk; the last two
 * first ask UseFromBag() whether an item is due. A handler returns after a single tap and does not
 * wait for its outcome, so skillTried_, chanceTried_ and hunchbackTaps_ carry what was already
 * done over to the next look.
 */
#include "autoplay/autopilot.h"
#include "autoplay/screen_places.h"
#include "battle/skill_rules.h"

namespace dd {
namespace {

constexpr int kPubSpinPrice = 10;
constexpr int kHunchbackTaps = 10;

// Compares strictly and without division: 29 of 100 is below 30 percent (2900 < 3000), 30 of 100
// is not. A maximum of zero or less gives false, and the wide type keeps the products from
// overflowing.
bool Below(int value, int maximum, int percent) {
  return maximum > 0 &&
         static_cast<long long>(value) * 100 < static_cast<long long>(maximum) * percent;
}

// The strongest skill the hero can pay for now, 0 for none.
int BestAffordableSkill(const PartyFacts& facts, int character, int mp) {
  if (character < 0 || character > 4) return 0;
  for (int skill = 3; skill >= 1; --skill) {
    if (!SkillOffered(facts.level[character], skill)) continue;
    // Skills are numbered from 1 but their levels are stored from 0.
    const SkillCost cost = SkillCostFor(character, skill, facts.skillLv[character][skill - 1]);
    if (mp >= cost.requirement) return skill;
  }
  return 0;
}

}  // namespace

Gesture Autopilot::Run(const ScreenView& view, const PartyFacts& facts) {
  if (view.RunFlag("resultShown")) return Result(view);
  if (view.RunFlag("battleResultShown")) return Gesture::Tap(places::kAnywhere);
  if (view.RunFlag("popupOpen") || view.Text("Do you want to exit the dungeon")) {
    return RunNotice(view);
  }
  if (view.RunFlag("chestWaiting")) return Gesture::Tap(places::kChest);
  if (view.RunFlag("inPub")) return Pub(view);
  if (view.RunFlag("inBattle")) return Battle(view, facts);
  return Walk(view, facts);
}

Gesture Autopilot::RunNotice(const ScreenView& view) {
  const ViewButton* yes = view.Button(pictures::kAnswers, 68, 0);
  const ViewButton* no = view.Button(pictures::kAnswers, 136, 0);
  if (!yes) return Gesture::Wait(kGlanceFrames);
  // Stays true for a lone OK and for a question that none of the branches below recognises.
  bool answer = true;  // OK, or yes
  if (no && view.Text("Do you want to exit the dungeon")) {
    answer = Below(view.RunInt("hp"), view.RunInt("maxHp"), strategy_.exitBelowHpPercent);
  } else if (no && view.Text("taverns were found")) {
    answer = view.RunInt("runMoney") >= kPubSpinPrice &&
             view.RunInt("runMoney") > strategy_.pubSpinsAboveGold;
  } else if (no && view.Text("Do you want to hire")) {
    answer = strategy_.takeHires;
  }
  return Gesture::Tap(answer || !no ? yes->centre : no->centre);
}

Gesture Autopilot::Pub(const ScreenView& view) {
  if (view.RunFlag("reelsSpinning")) return Gesture::Tap(places::kAction);
  if (view.RunFlag("actionRunning")) return Gesture::Wait(kGlanceFrames);
  const int purse = view.RunInt("runMoney");
  if (purse >= kPubSpinPrice && purse > strategy_.pubSpinsAboveGold) {
    return Gesture::Tap(places::kAction);
  }
  return Gesture::Tap(places::kLeft);
}

// Ranks the needs as HP, MP, then bomb, and serves one per call. With the bag closed, one look
// opens it and a later look finds the item's button. False means that nothing is due and the bag
// is shut, so the caller may go on; otherwise *gesture is set.
bool Autopilot::UseFromBag(const ScreenView& view, const PartyFacts& facts, Gesture* gesture) {
  float cellX = -1;
  // The plain hp < maxHp test matters when the strategy's percentage is above 100: a hero at full
  // health would otherwise count as below it.
  if (facts.hpPotions > 0 && view.RunInt("hp") < view.RunInt("maxHp") &&
      Below(view.RunInt("hp"), view.RunInt("maxHp"), strategy_.hpPotionBelowPercent)) {
    cellX = 0;
  } else if (facts.mpPotions > 0 && view.RunInt("mp") < view.RunInt("maxMp") &&
             Below(view.RunInt("mp"), view.RunInt("maxMp"), strategy_.mpPotionBelowPercent)) {
    cellX = 105;
  } else if (facts.bombs > 0 && view.RunFlag("inBattle") && strategy_.bombAtMonsterHp > 0 &&
             view.RunInt("monsterHp") >= strategy_.bombAtMonsterHp) {
    cellX = 210;
  }
  const ViewButton* item = cellX >= 0 ? view.Button(pictures::kShopIcons, cellX, 0) : nullptr;
  const bool bagOpen = view.Button(pictures::kShopIcons, 0, 0) != nullptr;
  if (item) {
    *gesture = Gesture::Tap(item->centre);
  } else if (cellX >= 0 || bagOpen) {
    // Open the bag for what is due, or close it when nothing is.
    *gesture = Gesture::Tap(places::kBag);
  } else {
    return false;
  }
  return true;
}

Gesture Autopilot::Battle(const ScreenView& view, const PartyFacts& facts) {
  if (view.RunFlag("reelsSpinning")) return Gesture::Tap(places::kAction);
  if (view.RunFlag("actionRunning")) return Gesture::Wait(kGlanceFrames);
  Gesture gesture;
  if (UseFromBag(view, facts, &gesture)) return gesture;

  const int hero = view.RunInt("hero");
  const int skill = BestAffordableSkill(facts, hero, view.RunInt("mp"));
  const std::vector<const ViewButton*> menu = view.Buttons(pictures::kSkillIcons);
  if (!menu.empty()) {
    for (const ViewButton* item : menu) {
      // The icons' order counts from 0. With no affordable skill this looks for -1, matches
      // nothing and leaves the loop for the steps below.
      if (item->order == skill - 1) return Gesture::Tap(item->centre);
    }
  }
  if (strategy_.armSkills && skill > 0 && !skillTried_) {
    skillTried_ = true;
    return Gesture::Tap(places::kHero);
  }
  // At level 3 the price is 30; with chanceAtGoldTimes at 5 the purse must hold at least 150.
  const int chancePrice = view.RunInt("level") * 10;
  if (strategy_.chanceAtGoldTimes > 0 && !chanceTried_ &&
      view.RunInt("runMoney") >= chancePrice * strategy_.chanceAtGoldTimes) {
    chanceTried_ = true;
    return Gesture::Tap(places::kLeft);
  }
  // Both tries open again with the spin, which gives every turn one attempt at each.
  skillTried_ = chanceTried_ = false;
  return Gesture::Tap(places::kAction);
}

Gesture Autopilot::Walk(const ScreenView& view, const PartyFacts& facts) {
  for (const ViewPicture& shown : view.pictures) {
    // Comes before the busy test, so the picture is tapped even while the dice are busy. After ten
    // taps the walk goes on, and only the action tap below clears the count.
    if (shown.picture == pictures::kHunchback && hunchbackTaps_ < kHunchbackTaps) {
      ++hunchbackTaps_;
      return Gesture::Tap(shown.centre);
    }
  }
  if (view.RunFlag("diceBusy") || view.RunFlag("actionRunning"))
    return Gesture::Wait(kGlanceFrames);
  Gesture gesture;
  if (UseFromBag(view, facts, &gesture)) return gesture;
  hunchbackTaps_ = 0;
  return Gesture::Tap(places::kAction);
}

}  // namespace dd
