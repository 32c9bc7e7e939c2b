#include "autoplay/autopilot.h"

#include <algorithm>

#include "autoplay/screen_places.h"
#include "hub/hub_touches.h"
#include "state/info.h"

namespace dd {
namespace {

// A story scene is watched a second at a time; the boss chest takes a second and a half to open.
constexpr long kWatchFrames = 60;
constexpr long kChestOpeningFrames = 90;

// Where the title can be touched without hitting its banner.
constexpr Vec2 kTitleTouch{160, 300};

// A held arrow moves the hub's list by 10 a frame; nine frames bring about one more row into view.
constexpr long kArrowFrames = 9;

struct Star {
  Vec2 centre;
  bool lit;
};

// The hub shows three stars on every open row, top row first; the first row with a dark star
// holds the first area not yet cleared. With every star lit, the last open row.
int FirstUnclearedRow(const ScreenView& view) {
  std::vector<Star> stars;
  for (const ViewPicture& shown : view.pictures) {
    if (shown.picture == pictures::kStars) stars.push_back({shown.centre, shown.cell.x == 0});
  }
  std::stable_sort(stars.begin(), stars.end(),
                   [](const Star& a, const Star& b) { return a.centre.y > b.centre.y + 1; });
  const int rows = static_cast<int>(stars.size() / 3);
  for (int row = 0; row < rows; ++row) {
    for (int k = 0; k < 3; ++k) {
      if (!stars[static_cast<std::size_t>(row * 3 + k)].lit) return row;
    }
  }
  return rows > 0 ? rows - 1 : 0;
}

}  // namespace

PartyFacts FactsFrom(const Info& info) {
  PartyFacts facts;
  facts.money = info.money;
  facts.hpPotions = info.hpPotions;
  facts.mpPotions = info.mpPotions;
  facts.bombs = info.bombs;
  facts.reviverOwned = info.reviverOwned;
  facts.selectedChar = info.selectedChar;
  facts.waitingChar = info.waitingChar;
  for (int c = 0; c < kCharacterCount; ++c) {
    facts.hired[c] = info.active[c];
    facts.level[c] = info.level[c];
    for (int s = 0; s < kSkillsPerCharacter; ++s) facts.skillLv[c][s] = info.skillLv[c][s];
  }
  return facts;
}

void Autopilot::Entered(const std::string& scene) {
  scene_ = scene;
  if (scene == "MapLayer") {
    errand_ = Errand::kShop;
    resultTaps_ = 0;
    hunchbackTaps_ = 0;
    skillTried_ = chanceTried_ = false;
  } else if (scene == "RankScene") {
    plannedRow_ = -1;
  } else if (scene == "Shop") {
    shopStep_ = 0;
    shopGood_ = 0;
    waitingTried_ = false;
  } else if (scene == "SceneInven") {
    invenSlot_ = 0;
    invenStage_ = 0;
    invenDrags_ = 0;
    intensifyStep_ = Step::kSurvey;
    pieceLooked_ = 0;
    pieceSelected_ = false;
    for (WornPiece& piece : pieces_) piece = WornPiece();
  }
}

Gesture Autopilot::Next(const ScreenView& view, const PartyFacts& facts) {
  if (view.transition) return Gesture::Wait(kGlanceFrames);
  if (view.scene != scene_) Entered(view.scene);
  if (view.scene == "LoadingLayer") return Gesture::Tap(kTitleTouch);
  if (view.scene == "RankScene") return Hub(view, facts);
  if (view.scene == "MapLayer" && view.run) return Run(view, facts);
  if (view.scene == "Shop") return Shop(view, facts);
  if (view.scene == "SceneInven") return Inventory(view, facts);
  if (view.scene == "CollectingRoomScene") return Gesture::Tap(places::kCornerBack);
  // The prologue and the ending are watched to their end.
  return Gesture::Wait(kWatchFrames);
}

Gesture Autopilot::Hub(const ScreenView& view, const PartyFacts& facts) {
  const ViewButton* go = view.Button(pictures::kAnswers, AnswerCellX(NoticeButton::kOk), 0);
  const ViewButton* cancel = view.Button(pictures::kAnswers, AnswerCellX(NoticeButton::kNo), 0);
  if (go && cancel) {
    // The bag is full: make room first, unless the last visit to the bag could not.
    if (strategy_.sellSpares && errand_ == Errand::kStart) {
      errand_ = Errand::kInventory;
      return Gesture::Tap(cancel->centre);
    }
    return Gesture::Tap(go->centre);
  }
  if (errand_ == Errand::kShop) return Gesture::Tap(HubButtonFor(HubButton::kShop).rect);
  if (errand_ == Errand::kInventory) return Gesture::Tap(HubButtonFor(HubButton::kBag).rect);

  const int newest = FirstUnclearedRow(view);
  if (plannedRow_ < 0) {
    const bool farm = farm_.Farm(BagFull());
    plannedRow_ = RowToPlay(strategy_, facts, newest, farm);
    onNewest_ = plannedRow_ == newest;
    farming_ = farm && !onNewest_;
    attempt_ = onNewest_ && farm_.Attempt(BagFull());
  }
  const int row = plannedRow_;
  int lowest = 10;
  int highest = -1;
  for (const ViewButton* start : view.Buttons(pictures::kCommonButtons)) {
    if (start->cell.y != 132 || !start->onScreen) continue;
    if (start->tag == row) return Gesture::Tap(start->centre);
    lowest = std::min(lowest, start->tag);
    highest = std::max(highest, start->tag);
  }
  const bool down = highest >= 0 && highest < row;
  const Rect arrow = HubButtonFor(down ? HubButton::kDownArrow : HubButton::kUpArrow).rect;
  return Gesture::Hold({arrow.x + arrow.width * 0.5f, arrow.y + arrow.height * 0.5f}, kArrowFrames);
}

Gesture Autopilot::Result(const ScreenView& view) {
  if (++resultTaps_ == 1) farm_.Ended(onNewest_, view.run->bossKilled, view.run->hp <= 0);
  // The boss chest shakes and opens first; what it gives is stored only when it opens.
  if (resultTaps_ == 1) return Gesture::Wait(kChestOpeningFrames);
  // After the first victory over the last boss the shop button stays shut: the back button
  // leads on to the ending.
  if (resultTaps_ == 2) return Gesture::Tap(places::kResultShop);
  return Gesture::Tap(places::kResultBack);
}

}  // namespace dd
