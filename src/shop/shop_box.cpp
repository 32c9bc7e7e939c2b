/*
 * Plays the treasure box show once the box is paid, as a chain in which each stage starts the next
 * through an action callback: the closed box rises, the open box replaces it, the icon flickers
 * through the roulette, and the prize is drawn and applied. The roulette is display only; the
 * prize comes from a separate draw at the end. boxRunning_ holds from the first stage to the last
 * and keeps CancelToBuy from removing the item popup that the final notice hangs on.
 */
#include <vector>

#include "platform/key_value_store.h"
#include "platform/random.h"
#include "platform/services.h"
#include "shop/shop.h"
#include "shop/shop_goods.h"
#include "shop/treasure_box.h"
#include "state/game_sound.h"
#include "state/info.h"

namespace dd {

namespace {

constexpr const char* kIconSheet = "img_shop_icon01(105x105).png";
// Brings the 153 by 154 portrait down to about 109, close to the 105 of the other icons.
constexpr float kVikingScale = 0.71f;

// Shows roulette icon or prize `code` (0 HP, 1 MP, 2 bomb, 3 gold, 4 the viking) on the icon.
void ShowPrizeIcon(Sprite* icon, int code) {
  static const Rect kCells[] = {
      {0, 0, 105, 105}, {105, 0, 105, 105}, {210, 0, 105, 105}, {315, 210, 105, 105}};
  if (code == kPrizeViking) {
    icon->SetDisplayFrame(
        Sprite::Create("img_cha_tumbnail02(153x154).png", Rect{0, 0, 153, 154})->DisplayFrame());
    icon->SetScale(kVikingScale);
    return;
  }
  // The code indexes the table directly, so only 0 to 3 may get this far.
  icon->SetDisplayFrame(Sprite::Create(kIconSheet, kCells[code])->DisplayFrame());
  // Undoes the smaller scale that the viking's portrait may have left on the same sprite.
  icon->SetScale(1);
}

Rng& ShopRng() {
  // Static because a reference to it leaves the function, and so that later draws continue one
  // sequence.
  static LibcRng fallback;
  return Platform().rng ? *Platform().rng : fallback;
}

}  // namespace

void Shop::SacredTreasureBox() {
  // The flags go up before the first action: resultNoticeOpen_ reduces a further press of Buy to a
  // flush while the show runs.
  boxRunning_ = true;
  popupOpen_ = true;
  resultNoticeOpen_ = true;
  auto box = Sprite::Create("img_treasure_illu.png");
  box->SetPosition(240, 240);
  box->RunAction(
      Sequence::Create({MoveTo::Create(1.0f, {240, 340}),
                        CallFuncN::Create([this](Node* n) { SacredTreasureBoxOpen(n); })}));
  board_->AddChild(std::move(box), 100);
}

void Shop::SacredTreasureBoxOpen(Node* sender) {
  if (sender) sender->RemoveFromParent();
  auto open = Sprite::Create("img_treasure_open_illu.png");
  open->SetPosition(240, 340);
  auto icon = Sprite::Create(kIconSheet, Rect{0, 0, 105, 105});
  icon->SetPosition(110, 130);
  // The flashes go in later beneath the icon, so the prize stays in front of its light.
  boxIcon_ = open->AddChild(std::move(icon), 1);

  std::vector<ActionPtr> steps;
  // Each change of icon is followed by its own pause, so the result comes only after the last
  // pause has run out.
  for (int step = 0; step < kRouletteSteps; ++step) {
    steps.push_back(CallFuncN::Create([this](Node* n) { ImageChage01(n); }));
    steps.push_back(DelayTime::Create(RoulettePause(step)));
  }
  steps.push_back(CallFuncN::Create([this](Node* n) { SacredTreasureBoxOpenResult(n); }));
  boxIcon_->RunAction(Sequence::Create(std::move(steps)));
  board_->AddChild(std::move(open), 100, kTagOpenBox);
}

void Shop::ImageChage01(Node* icon) {
  PlayEffect("ef_sacred_choosing.wav");
  lastRouletteIcon_ = RouletteIcon(ShopRng(), g_Info.active[kViking], lastRouletteIcon_);
  if (auto* sprite = dynamic_cast<Sprite*>(icon)) ShowPrizeIcon(sprite, lastRouletteIcon_);
}

// The prize is applied even if the node is no sprite; only the picture and the flashes depend on
// that.
void Shop::SacredTreasureBoxOpenResult(Node* icon) {
  const BoxPrize prize = DrawBoxPrize(ShopRng(), g_Info.active[kViking]);
  auto* sprite = dynamic_cast<Sprite*>(icon);
  if (sprite) ShowPrizeIcon(sprite, prize.code);
  noticeItemFromSacredBox(prize.code, prize.amount);

  if (sprite && sprite->Parent()) {
    // Additive light: the source adds on, the picture below shows through by its own colour.
    const BlendFunc glow{BlendFactor::kOne, BlendFactor::kOneMinusSrcColor};
    const struct {
      const char* file;
      float degrees;
    } kFlashes[] = {{"Eff_Flash_01(512x512).png", 180}, {"Eff_Flash_02(512x512).png", -180}};
    for (const auto& f : kFlashes) {
      auto flash = Sprite::Create(f.file);
      flash->SetPosition(sprite->Position());
      flash->SetBlendFunc(glow);
      // The two flashes turn against each other, half a turn in 3 seconds.
      flash->RunAction(RepeatForever::Create(RotateBy::Create(3.0f, f.degrees)));
      sprite->Parent()->AddChild(std::move(flash));
    }
  }
  boxRunning_ = false;
  PlayEffect("es_flash.wav");
}

void Shop::noticeItemFromSacredBox(int code, int amount) {
  RebuildHero();
  // An empty string means the prize was applied; otherwise the text replaces the prize message in
  // the notice.
  const std::string problem = ApplyBoxPrize({code, amount}, g_Info, *Platform().store);
  if (code == kPrizeViking && problem.empty()) PlayEffect("bg_battle_win.mp3");
  // Below the box's popup, clear of the opened box.
  ShowResultNotice(problem.empty() ? BoxPrizeText({code, amount}) : problem, -50);
  popupOpen_ = true;
  resultNoticeOpen_ = true;
  // Redraws the texts after the prize has changed the record, since the RebuildHero above ran
  // before it.
  FontSet();
}

}  // namespace dd
