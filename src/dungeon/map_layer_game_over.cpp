/*
 * Ends a run: settles the score, builds the result screen and saves the outcome. GameOver adds the
 * hero's bonus, lays out the background, the rows, a tip and two buttons, and offers a boss chest
 * when the run earned one. The chest's contents are drawn and saved here, while its picture is
 * still shaking; GetChestOpen later only shows them. The panel, the total label and the result
 * flag are kept for the touch handling and the counter that run afterwards.
 */
#include <string>

#include "characters/player_state.h"
#include "dungeon/map_layer.h"
#include "dungeon/map_layout.h"
#include "dungeon/run_end_boss_chest.h"
#include "dungeon/run_end_rules.h"
#include "dungeon/run_end_save.h"
#include "dungeon/run_pictures.h"
#include "dungeon/walk_services.h"
#include "items/item_equipment.h"
#include "platform/key_value_store.h"
#include "platform/services.h"
#include "screen/stage.h"
#include "state/host_calls.h"
#include "state/info.h"

namespace dd {

using namespace map_layout;

namespace {

constexpr int kResultZ = 10;
constexpr Vec2 kChestPlace{-125, 430};

// The first pair is the caption's cell in the sheet; the other two heights place the caption and
// its number on the panel. The row marked total is the one whose label is kept for counting up.
struct ResultRowLook {
  float captionX, captionY;
  float captionAtY;
  float labelAtY;
  bool total;
};

// Captions are 128 × 23 cells of one sheet; the total is drawn larger, in red.
constexpr ResultRowLook kRowLooks[ResultRows::kCount] = {
    {0, 0, 690, 665, false},   {128, 0, 635, 610, false}, {0, 23, 580, 555, false},
    {128, 23, 520, 480, true}, {0, 46, 445, 420, false},  {128, 46, 385, 360, false},
};

// Both sheets begin at the character 0, and the cell size must match the sheet: 27 by 34 for the
// total, 18 by 23 for the rest.
std::shared_ptr<AtlasLabel> RowNumber(int value, bool total) {
  return total ? AtlasLabel::Create(std::to_string(value), "font_no_r27.png", 27, 34, '0')
               : AtlasLabel::Create(std::to_string(value), "font_no_w23.png", 18, 23, '0');
}

// The boss chest rattles left and right around where it stands before it opens.
ActionPtr ChestShake(Vec2 home) {
  ActionList steps;
  for (int i = 0; i < 4; ++i) {
    steps.push_back(MoveTo::Create(0.1f, {home.x - 5, home.y}));
    steps.push_back(MoveTo::Create(0.1f, {home.x + 10, home.y}));
  }
  steps.push_back(MoveTo::Create(0.1f, home));
  return Sequence::Create(std::move(steps));
}

}  // namespace

void MapLayer::GameOver() {
  // Guards against a second call, which would add the bonus again and save the run twice.
  if (run.resultShown) return;
  ShowInterstitialAd();
  // With no hero the bonus is worked out from a score of 0. The rows below still use
  // run.shownScore, which TotScoreSum then counts up to this total.
  run.totalScore = ScoreWithBonus(run.totalScore, hero ? hero->score : 0);

  const Size window = Platform().director->DesignSize();
  const Vec2 scale = StageScale(window);

  auto background = Sprite::Create("img_game_battle_bg_01.png");
  background->SetAnchorPoint({0, 0});
  background->SetScale(scale.x, scale.y);
  const int character = ActiveCharacter(run, g_Info);
  // Characters outside 0 to 3 get no picture; the rest of the screen is built as usual.
  if (character >= 0 && character <= 3) {
    const PictureCell cell = HeroPicture(character);
    auto picture = Sprite::Create(cell.file, CellRect(cell));
    picture->SetPosition(150, 500);
    background->AddChild(std::move(picture));
  }
  AddChild(std::move(background), kResultZ);

  auto panel = Sprite::Create("img_result_eff_black.png");
  panel->SetAnchorPoint({0, 0});
  // The panel starts at the middle of the window, so children with a negative x, such as the chest
  // and the buttons, reach into the left half.
  panel->SetPosition(window.width * 0.5f, 0);
  panel->SetScale(scale.x, scale.y);
  resultPanel = AddChild(std::move(panel), kResultZ, 0);
  const float panelWidth = resultPanel->ContentSize().width;

  auto title = Sprite::Create("img_common_title.png", Rect{214, 132, 214, 66});
  title->SetAnchorPoint({0, 0});
  title->SetPosition(20, 725);
  resultPanel->AddChild(std::move(title));

  const ResultRows rows = MakeResultRows(run.killScore, run.exploreScore, run.shownScore,
                                         run.bestScoreAtStart, run.moneyGained);
  for (int i = 0; i < ResultRows::kCount; ++i) {
    const ResultRowLook& look = kRowLooks[i];
    auto caption =
        Sprite::Create("img_result_text.png", Rect{look.captionX, look.captionY, 128, 23});
    caption->SetAnchorPoint({0, 0});
    caption->SetPosition(100, look.captionAtY);
    resultPanel->AddChild(std::move(caption));

    auto number = RowNumber(rows.values[i], look.total);
    // Right-aligned with a margin of 10: on a panel 240 wide, four digits of 18 take 72, so the
    // number starts at 158.
    number->SetPosition(panelWidth - number->ContentSize().width - 10, look.labelAtY);
    AtlasLabel* added = resultPanel->AddChild(std::move(number));
    if (look.total) totalLabel = added;
  }

  auto tipBox = Sprite::Create("img_misson_list_bg.png");
  tipBox->SetAnchorPoint({0.5f, 0});
  tipBox->SetPosition(0, 100);
  auto tip = Label::Create(TipText(DrawTip(WalkRng())), "", 18, Size{300, 200}, TextAlignH::kCenter,
                           TextAlignV::kCenter);
  tip->SetPosition(tipBox->ContentSize().width * 0.5f, tipBox->ContentSize().height * 0.5f);
  tipBox->AddChild(std::move(tip));
  resultPanel->AddChild(std::move(tipBox));

  auto back = Sprite::Create("img_btn_middle.png", Rect{167, 0, 167, 88});
  back->SetAnchorPoint({1, 0});
  back->SetPosition(-71, 0);
  resultPanel->AddChild(std::move(back), 0, kBackTag);

  auto shop = Sprite::Create("img_btn_big(303x86).png", Rect{0, 86, 303, 86});
  shop->SetAnchorPoint({1, 0});
  // The right edge lands at 303 - 71 = 232, so the left edge is at -71, just where the back button
  // ends.
  shop->SetPosition(shop->ContentSize().width - 71, 0);
  resultPanel->AddChild(std::move(shop), 0, kShopTag);

  const bool chestOffered = BossChestOffered(run.bossKilled, run.dungeonLevel, g_Info.noticeOpen);
  if (chestOffered) {
    auto chest = Sprite::Create("img_treasure_illu.png");
    chest->SetAnchorPoint({0, 0});
    chest->SetPosition(kChestPlace);
    // GetChestOpen is called only when the shake is over, by which time the contents below have
    // been set.
    chest->RunAction(Sequence::Create(
        {ChestShake(kChestPlace), CallFuncN::Create([this](Node* node) { GetChestOpen(node); })}));
    resultPanel->AddChild(std::move(chest), 100);
  }

  run.resultShown = true;
  SetTouchEnabled(true);

  RunEndRecord record;
  record.bossKilled = run.bossKilled;
  record.level = g_Info.dungeonLv;
  record.area = g_Info.dungeonArea;
  if (chestOffered) {
    // One level gives a treasure, the others a piece of equipment. GetChestOpen makes the same
    // test, so the two must stay in step or it would show the field that was not filled.
    if (run.dungeonLevel == kTreasureChestLevel) {
      bossChest.treasure = BossChestTreasure(DrawBossChestValue(WalkRng()));
    } else {
      bossChest.item = ItemEquipment::MakeItem();
    }
    // The record points at the layer's own bossChest and does not own it; the pointer stays as it
    // was when no chest is offered.
    record.chest = &bossChest;
  }
  record.totalScore = run.totalScore;
  record.runMoney = run.runMoney;
  for (int k = 0; k < kTreasureCount; ++k) {
    record.treasures.found[k] = run.runTreasureFound[k];
    record.treasures.count[k] = run.runTreasureCount[k];
  }
  // With no store the result screen still works, but nothing of the run is kept.
  if (KeyValueStore* store = Platform().store) SaveRunEnd(*store, g_Info, record);
}

}  // namespace dd
