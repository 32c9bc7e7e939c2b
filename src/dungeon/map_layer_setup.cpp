/*
 * Sets up a run and takes it down again. Init calls the steps in an order they depend on: the run
 * state gives the level, the level names the textures, BuildScreen makes the stage, the board and
 * the hero are hung on it, and the effects follow. Only then do updates, touches and timers start.
 * InitPlayer can also run again to put another hero in the same frame.
 */
#include <cstdlib>

#include "characters/player_state.h"
#include "dungeon/map_layer.h"
#include "dungeon/run_pictures.h"
#include "dungeon/walk_services.h"
#include "platform/audio.h"
#include "platform/clock.h"
#include "platform/engine/screen_scene.h"
#include "platform/services.h"
#include "screen/notice_box.h"
#include "state/game_sound.h"
#include "state/info.h"

namespace dd {

namespace {

// Loaded once per run so that no later step waits on a file.
const char* const kRunTextures[] = {
    "img_dice(75x75).png",
    "img_whiteboard.png",
    "img_game_eff_black.png",
    "img_game_top_bg.png",
    "img_btn_plus.png",
    "img_btn_middle.png",
    "img_game_btn_battle.png",
    "img_distance_set(417x28_39x39).png",
    "img_cha_tumbnail01(153x154).png",
    "img_cha_tumbnail02(153x154).png",
    "img_shop_icon01(105x105).png",
    kAnswerSheet,
    "img_game_gauge_hp.png",
    "img_game_gauge_mp(181x24).png",
    "img_itembag_bg(480x362).png",
    kNoticePicture,
    "font_no_common.png",
    "font_no_r27.png",
    "img_map01.png",
    "img_game_slotcard.png",
    "img_inn_slotcard(100x100).png",
    "img_inn_girl_eye01(45x40).png",
    "img_game_inn_text(316x57).png",
    "img_game_inn_bg_02.png",
    "img_cha_01_01.png",
    "img_cha_01_02(256x256).png",
    "img_treasure01.png",
    "img_treasure02.png",
    "img_treasure03.png",
    "img_item_equipments(74x74).png",
    "img_result_text.png",
    "img_common_title.png",
    "img_btn_big(303x86).png",
    "img_monster_hp_bar(142x22_136x17).png",
    "img_slash_01.png",
    "img_slash_02.png",
    "img_slash_03(162x189).png",
    "img_eff_attack02(512x512).png",
    "eff_fireball01(78x56).png",
    "eff_thunderball01(78x56).png",
    "eff_iceball01(78x56).png",
    "eff_meteo00(100).png",
    "img_eff_sword_hit(235x30).png",
    "img_eff_blow(115x108).png",
    "eff_dragon_fire(291x182).png",
    "img_ui_battle_effectset.png",
    "img_icon_skill01(74x75).png",
    "img_battle_title(186x114).png",
    "img_eff_shout(256x256).png",
    "img_eff_fainting_01(96x60).png",
    "img_debuff_icon01(31x31).png",
    "font_debuff(136x22).png",
};

}  // namespace

MapLayer::MapLayer() = default;

// Music is stopped only if the run was not left through its result; in that case it plays on.
// Audio may be absent, and then there are no effects to unload.
MapLayer::~MapLayer() {
  // The die's copy of the rolling animation goes with the die; this is the run's own.
  dieRolling_.reset();
  if (Audio* audio = Platform().audio) {
    for (const char* effect : kWalkSoundEffects) audio->UnloadEffect(effect);
  }
  if (!leftThroughResult_) StopMusic();
}

std::shared_ptr<Scene> MapLayer::scene() {
  return SceneOfScreen<MapLayer>("MapLayer");
}

std::shared_ptr<MapLayer> MapLayer::create() {
  return CreateScreenLayer<MapLayer>();
}

// Looks through the scene's direct children only and returns the first run layer, or null. The
// scene keeps ownership.
MapLayer* MapLayer::Of(Node& scene) {
  for (const NodePtr& child : scene.Children()) {
    if (auto* layer = dynamic_cast<MapLayer*>(child.get())) return layer;
  }
  return nullptr;
}

// The steps must stay in this order, because each uses what earlier ones made: InitMapChip needs
// the stage, InitPlayer needs battleView and the hud.
bool MapLayer::Init() {
  InitData();
  InitImages();
  InitMapChip();
  InitPlayer();
  InitEffect();
  ScheduleUpdate();
  SetTouchEnabled(true);
  // An interval of a millisecond is shorter than a frame, so the score is in effect brought up to
  // date as often as the scheduler runs.
  Schedule(
      "score", [this](float) { TotScoreSum(); }, 0.001f);
  Schedule(
      "coins", [this](float) { MoneyDrop(); }, 0.03f);
  Schedule(
      "water", [this](float) { SchedulerDroppingWater(); }, 5.0f);
  return true;
}

void MapLayer::InitData() {
  run = NewRunState(g_Info);
  const Clock* clock = Platform().clock;
  // Without a clock the seed is 0, which makes the walk's draws repeat from run to run.
  WalkRng().Seed(static_cast<long>(clock ? clock->NowSeconds() : 0));
}

// The fixed list is completed with the two pictures that depend on the level, so the level must
// already be set. All are loaded before BuildScreen makes sprites from them.
void MapLayer::InitImages() {
  std::vector<std::string> files(std::begin(kRunTextures), std::end(kRunTextures));
  files.push_back(MonsterSheetFile(run.dungeonLevel));
  files.push_back(BattleBackgroundFile(run.dungeonLevel));
  for (const std::string& file : files) LoadTexture(file);
  BuildScreen();
}

void MapLayer::InitMapChip() {
  auto chip = Sprite::Create("img_whiteboard.png", {0, 0, 480, 480});
  chip->SetColor({0, 0, 0});
  chip->SetAnchorPoint({0, 0});
  // The board's corner sits at (240, 380) and the maps are centred on that corner, so a map 480
  // wide and high covers 0 to 480 across and 140 to 620 up.
  chip->SetPosition(240, 380);
  board = stage->AddChild(std::move(chip), 0, 0);
  auto front = Sprite::Create("img_map01.png", {0, 0, 480, 480});
  front->SetAnchorPoint({0.5f, 0.5f});
  // The tag 0 is what FrontMap searches for. The front map lies at depth 2 and hides the back one
  // at 1.
  board->AddChild(std::move(front), 2, 0);
  auto back = Sprite::Create("img_map01.png", {0, 0, 480, 480});
  back->SetAnchorPoint({0.5f, 0.5f});
  board->AddChild(std::move(back), 1);
}

// Creates the hero who is active now, from the waiting slot or the selected one, and puts it in
// place of any earlier hero. The frame and the progress bar are made on the first call and kept,
// so a change of hero leaves them where they are.
void MapLayer::InitPlayer() {
  const int slot = run.waitingHeroActive ? 1 : 0;
  const int character = run.waitingHeroActive ? g_Info.waitingChar : g_Info.selectedChar;
  auto created = PlayerState::createPlayer(slot);
  if (!heroFrame) {
    auto frame = Sprite::Create("img_whiteboard.png");
    frame->SetAnchorPoint({0, 0});
    frame->SetPosition(200, 370);
    // The frame itself is never seen; it carries the hero, and attacks move the frame instead of
    // the hero inside it.
    frame->SetOpacity(0);
    heroFrame = battleView->AddChild(std::move(frame), 3);
  }
  // The old hero leaves the frame before the pointer is overwritten, since it could not be reached
  // through hero afterwards.
  if (hero) hero->RemoveFromParent();
  const PictureCell cell = HeroPicture(character);
  created->SetTexture(LoadTexture(cell.file));
  created->SetTextureRect(CellRect(cell));
  created->SetPosition(0, 0);
  created->SetVisible(false);
  hero = heroFrame->AddChild(std::move(created));
  // The frame takes the hero's size after each change, because the pictures of two characters may
  // differ.
  heroFrame->SetContentSize(hero->ContentSize());
  if (!progressBar) BuildProgressBar();
  InitPlayerBattle();
  // Comes after InitPlayerBattle, so the run takes over the values as they stand once that step is
  // done.
  TakeHero(run, hero->hp, hero->mp, hero->atk, hero->def);
}

void MapLayer::InitEffect() {
  std::vector<Rect> cells;
  for (int i = 0; i < 6; ++i) cells.push_back({i * 75.0f, 0, 75, 75});
  dieRolling_ = RepeatForever::Create(
      Animate::Create(Animation::FromCells("img_dice(75x75).png", cells, 0.05f)));
  InitBattleEffects();
}

}  // namespace dd
