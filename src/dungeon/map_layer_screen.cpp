/*
 * Builds the fixed parts of the run's screen and keeps pointers to those that change later.
 * BuildScreen makes the stage first, since everything else hangs on it, and the hud before the bag
 * and the counters that sit in it. The battle and pub pictures are made hidden, ready to be
 * switched on. BuildProgressBar stands apart and is called from InitPlayer, when hud already
 * exists. The nodes are owned by their parents, and the members only point at them.
 */
#include "dungeon/map_layer.h"
#include "dungeon/run_pictures.h"
#include "platform/engine/design_size.h"
#include "platform/services.h"
#include "screen/stage.h"
#include "state/info.h"

namespace dd {

namespace {

std::shared_ptr<Sprite> Cell(const std::string& file, float x, float y, float w, float h) {
  return Sprite::Create(file, {x, y, w, h});
}

// Places a sprite by its lower left corner and hands the same pointer back, so that the call can
// sit inside AddChild.
std::shared_ptr<Sprite> Cornered(std::shared_ptr<Sprite> sprite, float x, float y) {
  sprite->SetAnchorPoint({0, 0});
  sprite->SetPosition(x, y);
  return sprite;
}

// The font picture's first cell is '/', the character just before '0', so a digit d is found in
// cell d + 1.
std::shared_ptr<AtlasLabel> Counter(float x, float y) {
  auto label = AtlasLabel::Create("0", "font_no_common.png", 16, 20, '/');
  label->SetAnchorPoint({0, 0});
  label->SetPosition(x, y);
  return label;
}

}  // namespace

// Needs run.dungeonLevel for the battle background, so InitData has to come first. Depth orders
// the stage: the board goes in at 0, the dark picture at 2, the battle and pub pictures at 3, and
// the panels and action button at 4, above them all.
void MapLayer::BuildScreen() {
  // The stage is drawn in 480 × 800 and stretched to the design area, whatever its shape.
  const Size design = Platform().director ? Platform().director->DesignSize() : kDesignSize;
  auto sheet =
      Cornered(Sprite::Create("img_whiteboard.png", {0, 0, kStageWidth, kStageHeight}), 0, 0);
  sheet->SetColor({66, 40, 30});
  // Each axis has its own factor, design size over 480 or 800. A design area of 960 × 800 gives 2
  // across and 1 up, so pictures are stretched rather than letterboxed.
  sheet->SetScale(design.width * 100 / 480 / 100, design.height * 100 / 800 / 100);
  stage = AddChild(std::move(sheet));

  stage->AddChild(Cornered(Sprite::Create("img_game_eff_black.png"), 0, 0), 2);
  BuildTopPanel();
  // Both panels come from one sheet: the hud uses its rows from 0 to 156, this one the 156 below.
  bottomPanel =
      stage->AddChild(Cornered(Cell("img_game_top_bg.png", 0, 156, 478, 156), 0, 0), 4, 15);
  auto button = Cell("img_game_btn_battle.png", 0, 0, 256, 86);
  button->SetPosition(330, 97);
  actionButton = stage->AddChild(std::move(button), 4, 12);

  auto view = Cornered(Sprite::Create(BattleBackgroundFile(run.dungeonLevel)), 0, 0);
  view->SetVisible(false);
  battleView = stage->AddChild(std::move(view), 3);
  auto pub = Cornered(Sprite::Create("img_game_inn_bg_02.png"), 0, 0);
  pub->SetVisible(false);
  pubPicture = stage->AddChild(std::move(pub), 3, 14);
}

// The hud's origin at 644 plus its height of 156 reaches 800, the top of the stage. Positions of
// its children count from that corner, so negative heights lie below the panel.
void MapLayer::BuildTopPanel() {
  hud = stage->AddChild(Cornered(Cell("img_game_top_bg.png", 0, 0, 478, 156), 0, 644), 4);

  auto hp = Cornered(Sprite::Create("img_game_gauge_hp.png"), 100, 37.5f);
  hp->SetScaleY(0.5f);
  hpBar = hud->AddChild(std::move(hp), 0, 2);
  auto mp = Cornered(Sprite::Create("img_game_gauge_mp(181x24).png"), 100, 25);
  mp->SetScaleY(0.5f);
  mpBar = hud->AddChild(std::move(mp), 0, 4);

  auto bagOpener = Cell("img_btn_middle.png", 334, 0, 167, 88);
  const Size size = bagOpener->ContentSize();
  bagOpener->SetPosition(size.width * 0.5f + 300, size.height * 0.5f + 18);
  bagButton = hud->AddChild(std::move(bagOpener), 0, 1);

  const PictureCell first = HeroThumbnail(g_Info.selectedChar);
  // An empty file name means there is no picture for that character, and the place is left bare.
  if (!first.file.empty()) {
    auto thumb = Cornered(Cell(first.file, first.x, first.y, first.width, first.height), 21, 24);
    thumb->SetScale(0.4f);
    hud->AddChild(std::move(thumb), 4);
  }
  const PictureCell second = HeroThumbnail(g_Info.waitingChar);
  if (!second.file.empty()) {
    auto thumb =
        Cornered(Cell(second.file, second.x, second.y, second.width, second.height), 168, 56);
    thumb->SetScale(0.25f);
    hud->AddChild(std::move(thumb), 4, 6);
  }

  BuildBag();

  auto score = AtlasLabel::Create("0", "font_no_common.png", 16, 20, '/');
  score->SetPosition(146, 118);
  scoreLabel = hud->AddChild(std::move(score), 4);
  auto gold = Counter(0, 118);
  goldLabel = hud->AddChild(std::move(gold), 4);
}

// The panel is a child of the hud but hangs below it, centred 250 under its lower edge, and stays
// hidden until the bag is opened.
void MapLayer::BuildBag() {
  auto panel = Sprite::Create("img_itembag_bg(480x362).png");
  panel->SetPosition(kStageWidth * 0.5f, -250);
  panel->SetVisible(false);
  bag = hud->AddChild(std::move(panel), 4, 5);

  auto items = Menu::Create();
  // The tag does two jobs: it picks the icon's cell, at 0, 105 or 210, and it travels with the
  // sender so that ItemUse can tell the items apart.
  for (int tag = 0; tag < 3; ++tag) {
    const Rect cell{tag * 105.0f, 0, 105, 105};
    auto pressed = Sprite::Create("img_shop_icon01(105x105).png", cell);
    // The pressed look is the same icon added to what lies behind it, which makes it brighter
    // without a second picture.
    pressed->SetBlendFunc({BlendFactor::kSrcAlpha, BlendFactor::kOne});
    auto item = MenuItem::CreateWithSprites(Sprite::Create("img_shop_icon01(105x105).png", cell),
                                            std::move(pressed), nullptr,
                                            [this](Node* sender) { ItemUse(sender); });
    item->SetTag(tag);
    items->AddItem(std::move(item));
  }
  items->AlignItemsHorizontallyWithPadding(0);
  items->SetPosition(180, 290);
  bag->AddChild(std::move(items));

  const float counterX[] = {90, 195, 295};
  // Pointers to the members let one loop create and store all three labels; the order must match
  // counterX, so mpPotionLabel lands at 195.
  AtlasLabel** counters[] = {&hpPotionLabel, &mpPotionLabel, &bombLabel};
  for (int i = 0; i < 3; ++i) {
    auto label = Counter(counterX[i], 315);
    label->SetScale(0.9f);
    *counters[i] = bag->AddChild(std::move(label));
  }
}

// Must run once per screen: InitPlayer guards it with progressBar, since a second call would leave
// two groups on the hud.
void MapLayer::BuildProgressBar() {
  const std::string sheet = "img_distance_set(417x28_39x39).png";
  progressGroup = hud->AddChild(Cornered(Cell(sheet, 0, 28, 417, 28), 27, -40), 0, 3);
  auto start = Cell(sheet, 0, 56, 61, 76);
  start->SetPosition(0, 3);
  progressGroup->AddChild(std::move(start), 2);
  auto goal = Cell(sheet, 131, 56, 36, 36);
  goal->SetPosition(430, 14);
  progressGroup->AddChild(std::move(goal), 2);
  auto bar = Cornered(Cell(sheet, 0, 0, 417, 28), 0, 0);
  // The bar starts empty. Being anchored at its left edge, it grows to the right as its scale goes
  // from 0 to 1, over the track that the group's own sprite draws.
  bar->SetScaleX(0);
  progressBar = progressGroup->AddChild(std::move(bar));
  progressMarker = progressGroup->AddChild(Cornered(Cell(sheet, 61, 56, 70, 53), 0, -6), 2);
}

// Relies on InitMapChip giving tag 0 to the front map alone. Null as long as there is no board.
Sprite* MapLayer::FrontMap() const {
  return board ? board->GetChildByTag<Sprite>(0) : nullptr;
}

}  // namespace dd
