/*
 * Runs a treasure chest from landing on its square to the choice of leaving the dungeon.
 * MapEventChest places a closed chest and waits for a touch, ChestTouched raises it, and ChestOpen
 * swaps in the open picture and draws the loot. Timed steps on the layer then show the gold, add
 * the points and ask the question. Yes saves the treasures and goes to GameOver; No frees the die
 * and the walk goes on.
 */
#include "dungeon/chest_glows.h"
#include "dungeon/chest_rules.h"
#include "dungeon/map_layer.h"
#include "dungeon/run_end_boss_chest.h"
#include "dungeon/run_end_save.h"
#include "dungeon/run_pictures.h"
#include "dungeon/walk_services.h"
#include "platform/key_value_store.h"
#include "platform/services.h"
#include "screen/notice_box.h"
#include "screen/stage.h"
#include "state/game_sound.h"

namespace dd {

namespace {

constexpr int kChestTag = 9;
constexpr int kQuestionTag = 10;
constexpr Vec2 kWaitingAt{240, 240};
constexpr Vec2 kOpenAt{240, 340};
constexpr Vec2 kPrizeAt{110, 130};
constexpr Vec2 kNoticeAt{kStageWidth * 0.5f, kStageHeight / 1.7f};

// A chest notice grows in, settles, then drifts up and fades; the drift takes it away.
ActionPtr NoticeSteps() {
  return Sequence::Create({
      ScaleTo::Create(0.2f, 3),
      ScaleTo::Create(0.2f, 2),
      DelayTime::Create(0.3f),
      Spawn::Create({MoveBy::Create(3, {0, 50}), FadeOut::Create(2)}),
      RemoveSelf::Create(),
  });
}

// The notice hangs on the stage rather than the chest, so removing the chest does not cut it
// short.
Label* ShowChestNotice(Sprite* stage, const std::string& text) {
  auto label = Label::Create(text, "Arial", 15);
  label->SetColor({255, 255, 255});
  label->SetAnchorPoint({0.5f, 0});
  label->SetPosition(kNoticeAt);
  return stage->AddChild(std::move(label), 9999);
}

}  // namespace

// Any chest under the same tag is removed first, so there is one at most and ChestTouched finds
// the right one.
void MapLayer::MapEventChest() {
  stage->RemoveChildByTag(kChestTag);
  auto chest = Sprite::Create("img_treasure_illu.png");
  chest->SetPosition(kWaitingAt);
  stage->AddChild(std::move(chest), 100, kChestTag);
  run.chestWaiting = true;
  SetTouchEnabled(true);
}

void MapLayer::ChestTouched() {
  // A chest on its way up ignores further touches.
  Node* chest = stage->GetChildByTag(kChestTag);
  // The rise lasts 1 second; without the running test a second touch in that time would queue a
  // second ChestOpen.
  if (!chest || chest->NumberOfRunningActions() > 0) return;
  PlayEffect("se_chest_open.wav");
  chest->RunAction(Sequence::Create({
      MoveTo::Create(1, kOpenAt),
      CallFunc::Create([this] { ChestOpen(); }),
  }));
}

void MapLayer::ChestOpen() {
  // Touches go off first because the open picture takes the same tag that ChestTouched looks for.
  SetTouchEnabled(false);
  stage->RemoveChildByTag(kChestTag);
  auto open = Sprite::Create("img_treasure_open_illu.png");
  open->SetPosition(kOpenAt);
  Sprite* chest = stage->AddChild(std::move(open), 100, kChestTag);

  const LandingChestLoot loot = OpenLandingChest(WalkRng(), run, g_Info, Platform().store);
  const PictureCell cell = TreasurePicture(loot.shownTreasure);
  auto prize = Sprite::Create(cell.file, CellRect(cell));
  prize->SetPosition(kPrizeAt);
  chest->AddChild(std::move(prize), 2);
  AddChestGlows(chest, kPrizeAt);

  // The gold text begins to fade after 0.7 seconds and is gone at 2.7, so the score notice at 2.2
  // overlaps only its faint end. The question follows at 3.7.
  ShowChestNotice(stage, ChestGoldText(loot.gold))->RunAction(NoticeSteps());
  // The chest's own steps run on the layer, which outlives the notices.
  RunAction(Sequence::Create({
      DelayTime::Create(2.2f),
      CallFunc::Create([this] { ChestOpenPointMessage(); }),
      DelayTime::Create(1.5f),
      CallFunc::Create([this] { ChestOpenEnd(); }),
  }));
}

// The points join the total here, before the question can lead to GameOver, which reads that
// total.
void MapLayer::ChestOpenPointMessage() {
  ShowChestNotice(stage, ChestScoreText(run.chestPoints))->RunAction(NoticeSteps());
  run.totalScore += run.chestPoints;
}

void MapLayer::ChestOpenEnd() {
  // The text box runs from 20 up to 120; taking off the 53 of the buttons leaves a height of 67
  // for the lines.
  NoticeText question{kChestExitQuestion, {50, 20},         16,     {200, 100},
                      TextAlignH::kLeft,  TextAlignV::kTop, "Arial"};
  // The box reaches down beside the buttons, whose tops stand 53 up the notice: the lines must
  // end above them.
  question.fitHeight = 20 + 100 - 53;
  ShowNotice(*stage, {kNoticeAt, 9999, kQuestionTag}, {question},
             {{200, 30},
              {{kNoticeYes, [this](Node*) { ExitDungeon(); }},
               {NoticeButton::kNo, [this](Node*) { NoExitDungeon(); }}},
              2});
}

// Treasures are saved before the result screen is built. With no store the saving is skipped and
// the run still ends.
void MapLayer::ExitDungeon() {
  if (KeyValueStore* store = Platform().store) SaveRunTreasures(*store, TreasuresOfRun(run));
  run.chestWaiting = false;
  stage->RemoveChildByTag(kQuestionTag);
  stage->RemoveChildByTag(kChestTag);
  GameOver();
}

void MapLayer::NoExitDungeon() {
  run.chestWaiting = false;
  stage->RemoveChildByTag(kQuestionTag);
  stage->RemoveChildByTag(kChestTag);
  // The die is free again, and its button looks so.
  run.diceBusy = false;
  SetTouchEnabled(true);
}

}  // namespace dd
