#include "hub/option_settings.h"
#include "hub/rank_scene.h"
#include "hub/sound_switch.h"
#include "platform/services.h"
#include "state/game_sound.h"
#include "state/info.h"

namespace dd {

namespace {

constexpr int kOverlayTag = 13;
constexpr int kPageTag = 0;
constexpr int kOptionMenuTag = 1;
constexpr int kCloseMenuTag = 2;
constexpr const char* kClick = "se_push_btn.wav";
constexpr const char* kWhite = "img_whiteboard.png";
constexpr const char* kOptionSheet = "img_btn_option(87x46).png";
// The switch shows the lit cell while it is on, the unlit one while it is off.
constexpr Rect kLitCell{0, 0, 87, 46};
constexpr Rect kUnlitCell{87, 0, 87, 46};
// Below them, a row for each speed: its word on a raised button, and pressed.
Rect SpeedCell(int speed, bool pressed) {
  return {pressed ? 87.0f : 0.0f, 46.0f * static_cast<float>(speed), 87, 46};
}
// Three rows fit the picture only left of its close button, where the row names leave room.
constexpr Vec2 kOptionMenuAt{185, 78};

}  // namespace

Node* RankScene::PageOverlay() const {
  return board_ ? board_->GetChildByTag(kOverlayTag) : nullptr;
}

Node* RankScene::OptionPicture() const {
  Node* overlay = PageOverlay();
  Node* page = overlay ? overlay->GetChildByTag(kPageTag) : nullptr;
  // The credits page is a menu on its own; the option page is a picture holding menus.
  return page && page->GetChildByTag(kOptionMenuTag) ? page : nullptr;
}

Menu* RankScene::OptionMenu() const {
  Node* page = OptionPicture();
  return page ? page->GetChildByTag<Menu>(kOptionMenuTag) : nullptr;
}

void RankScene::FreezeHub(bool frozen) {
  // The scene's touches, the scroll state and the start buttons are switched separately, and all
  // three must agree. Freezing twice does no harm, which SoundSetting relies on when it opens the
  // page again without thawing first.
  SetTouchEnabled(!frozen);
  touches_.SetPageOpen(frozen);
  for (MenuItem* start : dungeonButtons_) {
    if (start) start->SetEnabled(!frozen);
  }
}

Sprite* RankScene::OpenOverlay() {
  FreezeHub(true);
  auto overlay = Sprite::Create(kWhite, Rect{0, 0, 480, 800});
  overlay->SetColor({0, 0, 0});
  overlay->SetOpacity(125);
  overlay->SetAnchorPoint({0, 0});
  overlay->SetPosition(0, 0);
  return board_->AddChild(std::move(overlay), 10, kOverlayTag);
}

void RankScene::OptionPage() {
  Sprite* overlay = OpenOverlay();
  auto page = Sprite::Create("img_option(291x175).png");
  page->SetPosition(240, 400);

  const bool on = g_Info.soundOn;
  auto sound = MenuItemImage::Create(Picture(kOptionSheet, on ? kLitCell : kUnlitCell),
                                     Picture(kOptionSheet, on ? kUnlitCell : kLitCell),
                                     [this](Node*) { SoundSetting(); });
  auto reset =
      MenuItemImage::Create(Picture(kOptionSheet, kUnlitCell), Picture(kOptionSheet, kLitCell),
                            [this](Node*) { CharacterReset(); });
  const int speed = g_Info.gameSpeed;
  auto speedSwitch = MenuItemImage::Create(Picture(kOptionSheet, SpeedCell(speed, false)),
                                           Picture(kOptionSheet, SpeedCell(speed, true)),
                                           [this](Node*) { SpeedSetting(); });
  auto menu = Menu::Create({sound, reset, speedSwitch});
  menu->AlignItemsVerticallyWithPadding(2);
  menu->SetPosition(kOptionMenuAt);
  page->AddChild(std::move(menu), 0, kOptionMenuTag);

  auto close = MenuItemImage::Create(Picture(kWhite, Rect{0, 0, 38, 31}), Picture(),
                                     [this](Node*) { CancelOption(); });
  close->SetOpacity(0);
  auto closeMenu = Menu::Create({close});
  closeMenu->SetPosition(250, 140);
  page->AddChild(std::move(closeMenu), 0, kCloseMenuTag);

  overlay->AddChild(std::move(page), 0, kPageTag);
}

void RankScene::CreditsPage() {
  Sprite* overlay = OpenOverlay();
  // The whole picture is the button, so a touch anywhere on it closes the page.
  auto credits = MenuItemImage::Create(Picture("img_credits(477x276).png"), Picture(),
                                       [this](Node*) { CancelOption(); });
  auto menu = Menu::Create({credits});
  menu->SetPosition(240, 400);
  overlay->AddChild(std::move(menu), 0, kPageTag);
}

void RankScene::CancelOption() {
  PlayEffect(kClick);
  board_->RemoveChildByTag(kOverlayTag);
  FreezeHub(false);
}

void RankScene::SoundSetting() {
  FlipSoundWithClick();
  RebuildOptionPage();
}

void RankScene::SpeedSetting() {
  StepGameSpeedWithClick();
  RebuildOptionPage();
}

void RankScene::RebuildOptionPage() {
  // Built again, so a switch shows its new state.
  board_->RemoveChildByTag(kOverlayTag);
  OptionPage();
}

}  // namespace dd
