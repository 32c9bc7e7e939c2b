#include <cstdio>
#include <cstring>

#include "autoplay/autopilot.h"
#include "autoplay/screen_places.h"

namespace dd {
namespace {

constexpr int kBagPositions = 15;

// The item panels' buttons, by their cell in the button sheet.
constexpr float kEquipCellY = 0;
constexpr float kSellCellY = 72;

// The steps of sorting one bag position.
enum Stage { kSelect, kTryOn, kCompare, kSelectAgain, kPutBack, kSelectSpare, kSell };

// The stats the inventory prints ("ATK : 12"), weighed by the strategy; a stat not shown counts 0.
int StatsWorth(const ScreenView& view, const Strategy& strategy) {
  struct Weighed {
    const char* prefix;
    int weight;
  };
  const Weighed stats[] = {{"ATK : ", strategy.weightAtk}, {"DEF : ", strategy.weightDef},
                           {"LUK : ", strategy.weightLuk}, {"HP : ", strategy.weightHp},
                           {"MP : ", strategy.weightMp},   {"CON : ", strategy.weightCon}};
  long long worth = 0;
  for (const Weighed& stat : stats) {
    for (const std::string& text : view.texts) {
      if (text.rfind(stat.prefix, 0) != 0) continue;
      int value = 0;
      if (std::sscanf(text.c_str() + std::strlen(stat.prefix), "%d", &value) == 1) {
        worth += static_cast<long long>(value) * stat.weight;
      }
      break;
    }
  }
  return static_cast<int>(worth);
}

// The button of a bag position's panel (tag = position − 4), or the position's own touch area.
const ViewButton* PanelButton(const ScreenView& view, int slot, float cellY) {
  for (const ViewButton* button : view.Buttons(pictures::kItemButtons)) {
    if (button->tag == slot && button->cell.y == cellY && button->onScreen) return button;
  }
  return nullptr;
}

const ViewButton* SlotButton(const ScreenView& view, int slot) {
  for (const ViewButton& button : view.buttons) {
    if (button.picture.empty() && button.tag == slot) return &button;
  }
  return nullptr;
}

}  // namespace

// Each bag item is tried on; if the stats come out worse the old piece goes back on. What is
// left in that position is the spare, sold when the strategy says so.
Gesture Autopilot::Inventory(const ScreenView& view) {
  if (const ViewButton* ok = view.Button(pictures::kAnswers, 68, 0)) {
    return Gesture::Tap(ok->centre);
  }
  while (invenSlot_ < kBagPositions) {
    const int slot = invenSlot_;
    const Stage stage = static_cast<Stage>(invenStage_);
    if (stage == kSelect || stage == kSelectAgain || stage == kSelectSpare) {
      const ViewButton* area = SlotButton(view, slot);
      const bool wanted = stage != kSelectSpare || strategy_.sellSpares;
      if (area && wanted && !area->onScreen && ++invenDrags_ <= 2) {
        return Gesture::Drag(places::kBagDragFrom, places::kBagDragTo);
      }
      if (area && wanted && area->onScreen) {
        invenDrags_ = 0;
        invenStage_ = stage == kSelect ? kTryOn : stage == kSelectAgain ? kPutBack : kSell;
        return Gesture::Tap(area->centre);
      }
    } else if (stage == kTryOn) {
      if (const ViewButton* equip = PanelButton(view, slot, kEquipCellY)) {
        statsBefore_ = StatsWorth(view, strategy_);
        invenStage_ = kCompare;
        return Gesture::Tap(equip->centre);
      }
    } else if (stage == kCompare) {
      invenStage_ = StatsWorth(view, strategy_) < statsBefore_ ? kSelectAgain : kSelectSpare;
      continue;
    } else if (stage == kPutBack) {
      invenStage_ = kSelectSpare;
      if (const ViewButton* equip = PanelButton(view, slot, kEquipCellY)) {
        return Gesture::Tap(equip->centre);
      }
      continue;
    } else if (const ViewButton* sell = PanelButton(view, slot, kSellCellY)) {
      ++itemsSold_;
      ++invenSlot_;
      invenStage_ = kSelect;
      return Gesture::Tap(sell->centre);
    }
    // Nothing (more) to do at this position.
    ++invenSlot_;
    invenStage_ = kSelect;
    invenDrags_ = 0;
  }
  errand_ = Errand::kStart;
  return Gesture::Tap(places::kCornerBack);
}

}  // namespace dd
