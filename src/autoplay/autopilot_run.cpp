/*
 * Picks the next gesture while a dungeon run is on screen. Run() notes the level and the battle
 * figures, then hands the look to one handler: results first, then notices, with walking as the
 * fallback. One look gives one gesture, so longer actions such as opening the bag and taking a
 * potion spread over several looks. The tap count and tried flags kept between looks stop a tap
 * that has no effect from repeating without end.
 */
#include <algorithm>

#include "autoplay/autopilot.h"
#include "autoplay/screen_places.h"
#include "battle/skill_rules.h"

namespace dd {
namespace {

constexpr int kPubSpinPrice = 10;
constexpr int kHunchbackTaps = 10;

// Cross-multiplied so nothing is rounded, in long long against overflow: 29 of 100 is below 30 %
// (2900 < 3000), 30 of 100 is not. A maximum of 0 gives false.
bool Below(int value, int maximum, int percent) {
  return maximum > 0 &&
         static_cast<long long>(value) * 100 < static_cast<long long>(maximum) * percent;
}

constexpr int kWarrior = 0;
constexpr int kRush = 1;

// Skills count from 1 but skillLv is indexed from 0. A skill not offered at this level fails
// whatever the MP.
bool Affordable(const PartyFacts& facts, int character, int skill, int mp) {
  if (!SkillOffered(facts.level[character], skill)) return false;
  return mp >= SkillCostFor(character, skill, facts.skillLv[character][skill - 1]).requirement;
}

// The skill to arm, 0 for none: the strongest the hero can pay for, except that the warrior
// makes a monster of much HP bleed (a share of its HP every turn) when the strategy says so.
int SkillToArm(const Strategy& strategy, const PartyFacts& facts, const RunView& run) {
  const int character = run.hero;
  if (character < 0 || character > 4) return 0;
  if (character == kWarrior && strategy.bleedAtMonsterHp > 0 &&
      run.monsterHp >= strategy.bleedAtMonsterHp && Affordable(facts, character, kRush, run.mp)) {
    return kRush;
  }
  for (int skill = 3; skill >= 1; --skill) {
    if (Affordable(facts, character, skill, run.mp)) return skill;
  }
  return 0;
}

}  // namespace

Gesture Autopilot::Run(const ScreenView& view, const PartyFacts& facts) {
  // reached_ feeds the hire reserve in the shop, so it is brought up to date before any early
  // return.
  level_ = view.run->level;
  reached_ = std::max(reached_, level_);
  figures_.Watch(*view.run);
  if (view.run->resultShown) return Result(view);
  if (view.run->battleResultShown) return Gesture::Tap(places::kAnywhere);
  if (view.run->popupOpen || view.Text("Do you want to exit the dungeon")) {
    return RunNotice(view, facts);
  }
  if (view.run->chestWaiting) return Gesture::Tap(places::kChest);
  if (view.run->inPub) return Pub(view, facts);
  if (view.run->inBattle) return Battle(view, facts);
  return Walk(view, facts);
}

Gesture Autopilot::RunNotice(const ScreenView& view, const PartyFacts& facts) {
  const ViewButton* yes = view.Button(pictures::kAnswers, AnswerCellX(kNoticeYes), 0);
  const ViewButton* no = view.Button(pictures::kAnswers, AnswerCellX(NoticeButton::kNo), 0);
  if (!yes) return Gesture::Wait(kGlanceFrames);
  bool answer = true;  // OK, or yes
  if (no && view.Text("Do you want to exit the dungeon")) {
    // Leave only with HP under the strategy's limit; an attempt that presses on with a full bag
    // stays whatever the HP.
    answer = !(attempt_ && strategy_.pressOnWithFullBag) &&
             Below(view.run->hp, view.run->maxHp, strategy_.exitBelowHpPercent);
  } else if (no && view.Text("taverns were found")) {
    answer = PubWorthIt(view, facts);
  } else if (no && view.Text("Do you want to hire")) {
    answer = strategy_.takeHires;
  }
  return Gesture::Tap(answer || !no ? yes->centre : no->centre);
}

// Asked at the tavern notice and again before each spin, so spinning ends once the purse falls to
// pubSpinsAboveGold or below the price.
bool Autopilot::PubWorthIt(const ScreenView& view, const PartyFacts& facts) const {
  const int purse = view.run->runMoney;
  return purse >= kPubSpinPrice && purse > strategy_.pubSpinsAboveGold &&
         PubPrizesCount(strategy_, facts, view.run->level, view.run->luk);
}

Gesture Autopilot::Pub(const ScreenView& view, const PartyFacts& facts) {
  if (view.run->reelsSpinning) return Gesture::Tap(places::kAction);
  if (view.run->actionRunning) return Gesture::WaitForRun(kGlanceFrames);
  return Gesture::Tap(PubWorthIt(view, facts) ? places::kAction : places::kLeft);
}

// What is due ranks HP potion, MP potion, bomb. Over successive looks one tap opens the bag, the
// next takes the item, and when nothing is due a last one closes it. False means no gesture was
// set and the caller goes on.
bool Autopilot::UseFromBag(const ScreenView& view, const PartyFacts& facts, Gesture* gesture) {
  float cellX = -1;
  // The plain hp < maxHp test matters for a limit above 100 %, which Below() would meet even at
  // full HP.
  if (facts.hpPotions > 0 && view.run->hp < view.run->maxHp &&
      Below(view.run->hp, view.run->maxHp,
            farming_ ? strategy_.farmHpPotionBelowPercent : strategy_.hpPotionBelowPercent)) {
    cellX = 0;
  } else if (facts.mpPotions > 0 && view.run->mp < view.run->maxMp &&
             Below(view.run->mp, view.run->maxMp, strategy_.mpPotionBelowPercent)) {
    cellX = 105;
  } else if (facts.bombs > 0 && view.run->inBattle && strategy_.bombAtMonsterHp > 0 &&
             view.run->monsterHp >= strategy_.bombAtMonsterHp) {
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
  if (view.run->reelsSpinning) return Gesture::Tap(places::kAction);
  if (view.run->actionRunning) return Gesture::WaitForRun(kGlanceFrames);
  Gesture gesture;
  if (UseFromBag(view, facts, &gesture)) return gesture;

  const int skill = SkillToArm(strategy_, facts, *view.run);
  const std::vector<const ViewButton*> menu = view.Buttons(pictures::kSkillIcons);
  if (!menu.empty()) {
    for (const ViewButton* item : menu) {
      if (item->order == skill - 1) return Gesture::Tap(item->centre);
    }
  }
  // One tap on the hero per action: if the next look shows no fitting menu entry, the battle goes
  // on, and the action tap clears the flag.
  if (strategy_.armSkills && skill > 0 && !skillTried_) {
    skillTried_ = true;
    return Gesture::Tap(places::kHero);
  }
  // At level 3 the price is 30, so a chanceAtGoldTimes of 5 asks for 150 gold in the purse.
  const int chancePrice = view.run->level * 10;
  if (strategy_.chanceAtGoldTimes > 0 && !chanceTried_ &&
      view.run->runMoney >= chancePrice * strategy_.chanceAtGoldTimes) {
    chanceTried_ = true;
    return Gesture::Tap(places::kLeft);
  }
  skillTried_ = chanceTried_ = false;
  return Gesture::Tap(places::kAction);
}

Gesture Autopilot::Walk(const ScreenView& view, const PartyFacts& facts) {
  for (const ViewPicture& shown : view.pictures) {
    // After ten taps a hunchback still shown no longer holds up the walk; the count restarts when
    // the action is tapped.
    if (shown.picture == pictures::kHunchback && hunchbackTaps_ < kHunchbackTaps) {
      ++hunchbackTaps_;
      return Gesture::Tap(shown.centre);
    }
  }
  if (view.run->diceBusy || view.run->actionRunning) return Gesture::Wait(kGlanceFrames);
  Gesture gesture;
  if (UseFromBag(view, facts, &gesture)) return gesture;
  hunchbackTaps_ = 0;
  return Gesture::Tap(places::kAction);
}

}  // namespace dd
