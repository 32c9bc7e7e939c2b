/*
 * Brings the map screen in line with the run on each Update and runs the coin shower after a win.
 * Bars and progress remember the value last shown and start an animation just when it changes,
 * while labels compare their text before replacing it. Coins take their own path: MoneyDrop
 * launches one per call, the coin's action sequence flies it, and MoneyRemove credits the gold
 * when it lands.
 */
#include <charconv>
#include <iterator>
#include <string>
#include <string_view>

#include "characters/player_state.h"
#include "dungeon/map_layer.h"
#include "dungeon/walk_display.h"
#include "dungeon/walk_services.h"
#include "state/game_sound.h"
#include "state/info.h"
#include "state/saturating.h"

namespace dd {

namespace {

// ScaleTo sets both axes, so the bar's fixed height scale has to be passed along with each new
// length.
constexpr float kBarY = 0.5f;
// One tag serves both bars, because an action is looked up on the node that runs it.
constexpr int kBarMoveTag = 1;

// The bar eases to its new length; a newer change replaces one still under way.
void MoveBar(Sprite* bar, float ratio, bool elastic) {
  if (!bar) return;
  bar->StopActionByTag(kBarMoveTag);
  ActionPtr move = ScaleTo::Create(0.3f, ratio, kBarY);
  if (elastic) move = EaseElasticOut::Create(std::move(move), 0.4f);
  move->SetTag(kBarMoveTag);
  bar->RunAction(std::move(move));
}

// Called for every label every frame; the digits are compared where they are written, and a
// string is made only when the number has changed.
void ShowNumber(AtlasLabel* label, int value) {
  if (!label) return;
  // The longest int, -2147483648, takes 11 characters, so 16 always suffice. to_chars writes no
  // terminator, hence the explicit length below.
  char digits[16];
  const auto written = std::to_chars(std::begin(digits), std::end(digits), value);
  const std::string_view text(digits, static_cast<std::size_t>(written.ptr - digits));
  if (label->String() != text) label->SetString(std::string(text));
}

}  // namespace

void MapLayer::Update(float) {
  UpdateBars();
  UpdateMonsterHpBar();
  UpdateProgress();
  UpdateLabels();
  if (actionButton)
    actionButton->SetTextureRect({0, static_cast<float>(ActionButtonRow(run)), 256, 86});
  UpdateBattleButtonLook();
}

// shownHp and shownMp hold the value last animated to. If HP falls from 80 to 65, shownHp becomes
// 65 in that frame and the next frame finds them equal, so the move is not restarted. Losses
// spring elastically; gains ease plainly.
void MapLayer::UpdateBars() {
  if (!hero) return;
  if (hero->hp < run.shownHp) {
    run.shownHp = hero->hp;
    MoveBar(hpBar, BarRatio(hero->hp, run.maxHp), true);
  } else if (hero->hp > run.shownHp) {
    run.shownHp = hero->hp;
    MoveBar(hpBar, BarRatio(hero->hp, run.maxHp), false);
  }
  if (hero->mp < run.shownMp) {
    run.shownMp = hero->mp;
    MoveBar(mpBar, ShrinkingMpRatio(hero->mp, run.maxMp), true);
  } else if (hero->mp > run.shownMp) {
    run.shownMp = hero->mp;
    MoveBar(mpBar, BarRatio(hero->mp, run.maxMp), false);
  }
}

void MapLayer::UpdateProgress() {
  // The missing bar is tested before progressShown is updated, so progress made without a bar is
  // still shown once there is one.
  if (run.squaresMoved <= 0 || run.progressShown >= run.squaresMoved || !progressBar) return;
  run.progressShown = run.squaresMoved;
  // For example, 12 squares of a track of 40 give 0.3, used both as the bar's scale and to place
  // the marker.
  const float ratio = static_cast<float>(run.squaresMoved) / static_cast<float>(run.trackLength);
  progressBar->RunAction(EaseElasticOut::Create(ScaleTo::Create(0.3f, ratio, 1), 0.4f));
  const MarkerMove marker = ProgressMarkerMove(ratio, progressBar->ContentSize().width,
                                               progressMarker->ContentSize().width);
  if (marker.moves) {
    progressMarker->RunAction(
        EaseElasticOut::Create(MoveTo::Create(0.3f, {marker.x, marker.y}), 0.4f));
  }
}

void MapLayer::UpdateLabels() {
  ShowNumber(scoreLabel, run.totalScore);
  ShowNumber(goldLabel, run.runMoney);
  // This has to follow ShowNumber, as the width comes from the new text. A label 60 wide is put at
  // x 398, one 80 wide at 378, so the number grows to the left.
  if (goldLabel) goldLabel->SetPosition(458 - goldLabel->ContentSize().width, 118);
  ShowNumber(hpPotionLabel, g_Info.hpPotions);
  ShowNumber(mpPotionLabel, g_Info.mpPotions);
  ShowNumber(bombLabel, g_Info.bombs);
}

// Each call launches one coin. With coinsToDrop at 3, the third call clears coinShower, although
// the last coins are still in the air and not yet credited.
void MapLayer::MoneyDrop() {
  if (!run.coinShower) return;
  run.coinsDropped += 1;
  PlayEffect("se_money.wav");
  LaunchCoin();
  // At or past the count, so a shower asked for no coins still ends.
  if (run.coinsDropped >= run.coinsToDrop) run.coinShower = false;
}

void MapLayer::LaunchCoin() {
  if (!battleView) return;
  const Size monster = MonsterSize();
  auto coin = Sprite::Create("img_money.png");
  coin->SetPosition(monster.width * 0.5f + 300, monster.height * 0.5f + 370);
  // The parent takes ownership of the coin, so the rest works through the returned pointer.
  Node* flying = battleView->AddChild(std::move(coin), 5);
  const CoinFlight flight = DrawCoinFlight(WalkRng());
  // The steps run one after another: a one-second arc, then a hop of 20 up and 20 down that ends
  // where the arc did, then the credit. The callback captures this, so the layer must still exist
  // about 1.6 seconds later.
  flying->RunAction(Sequence::Create({
      BezierBy::Create(1.0f, {{flight.control1X, flight.control1Y},
                              {flight.control2X, flight.control2Y},
                              {flight.endX, flight.endY}}),
      EaseExponentialOut::Create(MoveBy::Create(0.3f, {0, 20})),
      EaseBounceOut::Create(MoveBy::Create(0.3f, {0, -20})),
      CallFuncN::Create([this](Node* sender) { MoneyRemove(sender); }),
  }));
}

// The gold is added at once, without waiting for the fade. It is credited even when no coin node
// is given.
void MapLayer::MoneyRemove(Node* coin) {
  if (coin) coin->RunAction(Sequence::Create({FadeOut::Create(0.2f), RemoveSelf::Create()}));
  run.runMoney = SaturatingAdd(run.runMoney, 1);
  run.moneyGained += 1;
}

void MapLayer::SchedulerDroppingWater() {
  if (DripsWater(run, g_Info.soundOn)) PlayEffect("es_dropping_water.wav");
}

}  // namespace dd
