/*
 * Builds the title screen and decides where a touch leads. Init settles the sound setting before
 * it asks for music, then lays out the background, the pulsing banner and the blinking start
 * picture. A touch on the banner is only remembered, and its page opens when the touch ends; a
 * touch elsewhere leaves at once, for the prologue on a first launch and for the hub otherwise.
 */
#include "title/loading_layer.h"

#include "platform/engine/action_compose.h"
#include "platform/engine/action_interval.h"
#include "platform/engine/design_size.h"
#include "platform/engine/director.h"
#include "platform/engine/scene.h"
#include "platform/engine/screen_scene.h"
#include "platform/engine/sprite.h"
#include "platform/key_value_store.h"
#include "platform/services.h"
#include "screen/scene_switch.h"
#include "screen/stage.h"
#include "state/game_sound.h"
#include "state/host_calls.h"
#include "state/info.h"
#include "state/record_loader.h"

namespace dd {
namespace {

constexpr int kBackgroundTag = 0;
constexpr int kBannerTag = 1;
constexpr float kLeaveFade = 0.1f;

// A missing store counts as a first launch: sound is switched on but not saved, and starting leads
// to the prologue.
bool NeverInitialised() {
  KeyValueStore* store = Platform().store;
  return !store || IsFirstLaunch(*store);
}

}  // namespace

std::shared_ptr<Scene> LoadingLayer::scene() {
  return SceneOfScreen<LoadingLayer>("LoadingLayer");
}

std::shared_ptr<LoadingLayer> LoadingLayer::create() {
  return CreateScreenLayer<LoadingLayer>();
}

bool LoadingLayer::Init() {
  bannerTouched = false;
  winSize = Platform().director ? Platform().director->DesignSize() : kDesignSize;
  if (NeverInitialised()) {
    // The first launch plays with sound; the hub's first-run set-up writes the rest.
    g_Info.soundOn = true;
    if (KeyValueStore* store = Platform().store) store->SetBool("data_SoundState", true);
  } else if (KeyValueStore* store = Platform().store) {
    g_Info.soundOn = store->GetBool("data_SoundState");
  }
  PlayMusic("bg_title_opening.mp3");
  InitImages();
  SetTouchEnabled(true);
  return true;
}

void LoadingLayer::InitImages() {
  // The background and the banner both hang on the layer, so each needs the window's scale itself.
  const Vec2 scale = StageScale(winSize);

  auto background = Sprite::Create("img_title01.png", Rect{0, 0, 480, 800});
  background->SetAnchorPoint({0, 0});
  background->SetPosition(0, 0);
  background->SetScale(scale.x, scale.y);
  Sprite* board = AddChild(std::move(background), 0, kBackgroundTag);

  auto banner = Sprite::Create("img_ww_banner.png");
  banner->SetPosition(42, 50);
  banner->SetScale(scale.x, scale.y);
  // ScaleTo takes absolute scales, so both ends of the pulse are multiples of the window's scale;
  // a plain 0.9 and 1 would undo the stretch.
  banner->RunAction(
      RepeatForever::Create(Sequence::Create({ScaleTo::Create(0.3f, scale.x * 0.9f, scale.y * 0.9f),
                                              ScaleTo::Create(0.3f, scale.x, scale.y)})));
  AddChild(std::move(banner), 2, kBannerTag);

  // A picture only: the whole screen outside the banner is the start area.
  auto start = Sprite::Create("img_btn_start(256x58).png");
  // As a child of the background it inherits the window's scale, and its place is in the picture's
  // own units.
  start->SetPosition(board->ContentSize().width * 0.5f, 100);
  start->RunAction(
      RepeatForever::Create(Sequence::Create({FadeOut::Create(0.5f), FadeIn::Create(0.5f)})));
  board->AddChild(std::move(start));
}

bool LoadingLayer::TouchBegan(Vec2 point) {
  // The banner is tested first because every other point starts the game.
  if (Node* banner = GetChildByTag(kBannerTag); banner && banner->BoundingBox().Contains(point)) {
    bannerTouched = true;
    return true;
  }
  // The launch state is read again at the touch, not kept from Init.
  SwitchScene(NeverInitialised() ? "OpeningScene" : "RankScene", kLeaveFade);
  ShowInterstitialAd();
  return true;
}

void LoadingLayer::TouchEnded(Vec2 /*point*/) {
  if (!bannerTouched) return;
  // Cleared before the page opens, so one press opens it once; the release point does not matter.
  bannerTouched = false;
  OpenAdFreeEditionPage();
}

}  // namespace dd
