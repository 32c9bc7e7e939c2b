#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "autoplay/autopilot.h"
#include "autoplay/screen_places.h"

namespace dd {
namespace {

constexpr int kBagPositions = 15;

// The item panels' buttons, by their cell in the button sheet.
constexpr float kEquipCellY = 0;
constexpr float kSellCellY = 72;

constexpr const char* kIntensifyQuestionStart = "Do you want to intensify";

// The steps of sorting one bag position.
enum Stage { kSelect, kTryOn, kCompare, kSelectAgain, kPutBack, kSelectSpare, kSell };

constexpr float kIntensifyCellY = 36;

// A stat the inventory prints ("ATK : 12"); 0 when not shown.
int StatShown(const ScreenView& view, const char* prefix) {
  for (const std::string& text : view.texts) {
    if (text.rfind(prefix, 0) != 0) continue;
    int value = 0;
    if (std::sscanf(text.c_str() + std::strlen(prefix), "%d", &value) == 1) return value;
  }
  return 0;
}

// The stats weighed by the strategy's table.
double TableWorth(const ScreenView& view, const Strategy& strategy) {
  struct Weighed {
    const char* prefix;
    int weight;
  };
  const Weighed stats[] = {{"ATK : ", strategy.weightAtk}, {"DEF : ", strategy.weightDef},
                           {"LUK : ", strategy.weightLuk}, {"HP : ", strategy.weightHp},
                           {"MP : ", strategy.weightMp},   {"CON : ", strategy.weightCon}};
  double worth = 0;
  for (const Weighed& stat : stats) worth += 1.0 * StatShown(view, stat.prefix) * stat.weight;
  return worth;
}

// Consumables the party can carry besides the hero's own CON: 2 for each of the warrior, the
// monk and the ninja hired, 10 for the mage.
int CarriedByHires(const PartyFacts& facts) {
  constexpr int kByCharacter[4] = {2, 2, 2, 10};
  int carried = 0;
  for (int c = 0; c < 4; ++c) carried += facts.hired[c] ? kByCharacter[c] : 0;
  return carried;
}

// The number shown in the intensification question: its price.
int PriceShown(const ScreenView& view) {
  for (const std::string& text : view.texts) {
    if (!text.empty() && text.find_first_not_of("0123456789") == std::string::npos) {
      return std::atoi(text.c_str());
    }
  }
  return -1;
}

// The worn panel's "done/most" line.
bool ReadSteps(const ScreenView& view, WornPiece* piece) {
  for (const std::string& text : view.texts) {
    int done = 0;
    int most = 0;
    char rest = 0;
    if (std::sscanf(text.c_str(), "%d/%d%c", &done, &most, &rest) == 2) {
      *piece = {true, done, most};
      return true;
    }
  }
  return false;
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

double Autopilot::StatsWorth(const ScreenView& view, const PartyFacts& facts) const {
  if (!strategy_.weighByMonsters || !figures_.Known()) return TableWorth(view, strategy_);
  return figures_.Worth(StatShown(view, "ATK : "), StatShown(view, "DEF : "),
                        StatShown(view, "HP : "),
                        StatShown(view, "CON : ") + CarriedByHires(facts));
}

Gesture Autopilot::AnswerIntensify(const ScreenView& view, const PartyFacts& facts) {
  const ViewButton* yes = view.Button(pictures::kAnswers, AnswerCellX(kNoticeYes), 0);
  const ViewButton* no = view.Button(pictures::kAnswers, AnswerCellX(NoticeButton::kNo), 0);
  const int price = PriceShown(view);
  const int reserve = strategy_.intensifyKeepGold + HireReserve(strategy_, facts, reached_);
  if (yes && price > 0 && facts.money - price >= reserve) return Gesture::Tap(yes->centre);
  intensifyStep_ = Step::kDone;  // the price is not what the panel let expect
  return no ? Gesture::Tap(no->centre) : Gesture::Wait(kGlanceFrames);
}

// Each worn slot's panel is opened once to read its steps; then the piece whose next step is
// cheapest is intensified, one step a question, while the gold above the reserve pays for it.
bool Autopilot::Intensify(const ScreenView& view, const PartyFacts& facts, Gesture* gesture) {
  for (;;) {
    switch (intensifyStep_) {
      case Step::kSurvey: {
        if (pieceLooked_ >= 4) {
          intensifyStep_ = Step::kChoose;
          continue;
        }
        const ViewButton* area = SlotButton(view, 100 + pieceLooked_);
        if (!pieceSelected_ && area && area->onScreen) {
          pieceSelected_ = true;
          *gesture = Gesture::Tap(area->centre);
          return true;
        }
        if (pieceSelected_ && PanelButton(view, 100 + pieceLooked_, kIntensifyCellY)) {
          ReadSteps(view, &pieces_[pieceLooked_]);
        }
        pieceSelected_ = false;
        ++pieceLooked_;
        continue;
      }
      case Step::kChoose: {
        const int reserve = strategy_.intensifyKeepGold + HireReserve(strategy_, facts, reached_);
        const int kind = PieceToIntensify(pieces_, facts.money, reserve);
        const ViewButton* area = kind >= 0 ? SlotButton(view, 100 + kind) : nullptr;
        if (!area) {
          intensifyStep_ = Step::kDone;
          continue;
        }
        pieceLooked_ = kind;
        intensifyStep_ = Step::kPress;
        *gesture = Gesture::Tap(area->centre);
        return true;
      }
      case Step::kPress: {
        const ViewButton* press = PanelButton(view, 100 + pieceLooked_, kIntensifyCellY);
        if (!press) {
          pieces_[pieceLooked_].worn = false;
          intensifyStep_ = Step::kChoose;
          continue;
        }
        ++pieces_[pieceLooked_].done;
        intensifyStep_ = Step::kChoose;
        *gesture = Gesture::Tap(press->centre);
        return true;
      }
      case Step::kDone:
        return false;
    }
  }
}

// Each bag item is tried on; if the stats come out worse the old piece goes back on. What is
// left in that position is the spare, sold when the strategy says so.
Gesture Autopilot::Inventory(const ScreenView& view, const PartyFacts& facts) {
  if (view.Text(kIntensifyQuestionStart)) return AnswerIntensify(view, facts);
  if (const ViewButton* ok = view.Button(pictures::kAnswers, AnswerCellX(NoticeButton::kOk), 0)) {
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
        statsBefore_ = StatsWorth(view, facts);
        invenStage_ = kCompare;
        return Gesture::Tap(equip->centre);
      }
    } else if (stage == kCompare) {
      invenStage_ = StatsWorth(view, facts) < statsBefore_ ? kSelectAgain : kSelectSpare;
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
  Gesture intensify;
  if (strategy_.intensify && Intensify(view, facts, &intensify)) return intensify;
  errand_ = Errand::kStart;
  return Gesture::Tap(places::kCornerBack);
}

}  // namespace dd
