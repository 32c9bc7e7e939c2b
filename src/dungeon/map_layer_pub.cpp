// The secret pub: its offer on the walk, the way in and the way out.
#include "battle/battle_layout.h"
#include "battle/slot_reels.h"
#include "dungeon/map_layer.h"
#include "dungeon/map_layout.h"
#include "dungeon/pub_rules.h"
#include "dungeon/run_notice.h"
#include "screen/stage.h"
#include "state/game_sound.h"

namespace dd {

using namespace map_layout;

namespace {

// MapEventPub puts the offer on the stage under this tag and SecretPub takes it off by the same
// tag, so both must keep using one value.
constexpr int kOfferTag = 16;
// Must equal the tag that BuildProgressBar gives its group on the hud; with another value the
// progress bar would stay visible inside the pub.
constexpr int kProgressGroupTag = 3;
constexpr int kExitButtonTag = 0;
constexpr const char* kGirlEyes = "img_inn_girl_eye01(45x40).png";

}  // namespace

// Raises the offer and leaves the run waiting on its two answers: yes leads to SecretPub, no to
// SecretPubCancel. The dice flag is cleared here because the landing ends with this notice, while
// popupOpen marks that it is still up.
void MapLayer::MapEventPub() {
  run.diceBusy = false;
  ShowNotice(*stage, {kStageCentre, 2, kOfferTag},
             {RunNoticeText(kPubOfferText, {44, 40}, {210, 70})},
             PubAnswers({200, 30}, 2,
                        {{kNoticeYes, [this](Node* sender) { SecretPub(sender); }},
                         {NoticeButton::kNo, [this](Node* sender) { SecretPubCancel(sender); }}}));
  run.popupOpen = true;
}

// Swaps the board for the pub picture and sets run.inPub. PubExitReleased undoes these steps, so
// whatever is shown or hidden here needs its counterpart there.
void MapLayer::SecretPub(Node*) {
  StopAllEffects();
  PlayMusic("bg_pub.mp3");
  stage->RemoveChildByTag(kOfferTag);
  if (Node* progress = hud->GetChildByTag(kProgressGroupTag)) progress->SetVisible(false);
  run.popupOpen = false;
  board->SetVisible(false);
  pubPicture->SetVisible(true);
  run.inPub = true;
  // The reels show through a window of the pub picture, as they do in battle.
  auto backing = Sprite::Create("img_whiteboard.png", {0, 0, 410, 120});
  backing->SetAnchorPoint({0, 0});
  backing->SetPosition(35, 185);
  // Battle and pub use the same tag for the backing, so one left on the stage is taken away before
  // the new one goes in.
  stage->RemoveChildByTag(battle_layout::kReelBackingTag);
  stage->AddChild(std::move(backing), 2, battle_layout::kReelBackingTag);

  // The barmaid blinks every three seconds or so.
  auto eyes = Sprite::Create(kGirlEyes, {0, 0, 45, 40});
  eyes->SetAnchorPoint({0, 0});
  eyes->SetPosition(211, 489);
  Node* blinking = pubPicture->AddChild(std::move(eyes), 9999);
  // One round lasts 0.01 + 3.0 + 0.01 + 2 × 0.06 = 3.14 s. The eyes sprite is transparent during
  // the long wait and shows only for its two cells.
  blinking->RunAction(RepeatForever::Create(Sequence::Create({
      FadeOut::Create(0.01f),
      DelayTime::Create(3.0f),
      FadeIn::Create(0.01f),
      Animate::Create(Animation::FromCells(kGirlEyes, {{0, 0, 45, 40}, {45, 0, 45, 40}}, 0.06f)),
  })));

  // The button is built on the first visit and merely hidden on leaving, so later visits find it
  // by its tag and show it again.
  if (!bottomPanel->GetChildByTag(kExitButtonTag)) {
    auto exit = Sprite::Create("img_btn_middle.png", {167, 88, 167, 88});
    // The sprite is placed by its centre: 167 × 0.5 + 25 = 108.5 puts its left edge 25 from the
    // panel's.
    exit->SetPosition(exit->ContentSize().width * 0.5f + 25, 97);
    bottomPanel->AddChild(std::move(exit), 5, kExitButtonTag);
  }
  bottomPanel->GetChildByTag(kExitButtonTag)->SetVisible(true);
  SetTouchEnabled(true);
}

void MapLayer::PubExitTouched() {
  ScaleButton(bottomPanel->GetChildByTag(kExitButtonTag), 1.1f);
  run.pubExitPressed = true;
}

// Leaves the pub on release rather than on touch. A notice still open goes too, and the reels'
// last strips and their backing are removed by hand because they hang on the stage, not on the pub
// picture that gets hidden.
void MapLayer::PubExitReleased() {
  run.pubExitPressed = false;
  StopMusic();
  if (Node* exit = bottomPanel->GetChildByTag(kExitButtonTag)) {
    ScaleButton(exit, 1);
    exit->SetVisible(false);
  }
  pubPicture->RemoveChildByTag(kPubNoticeTag);
  pubPicture->SetVisible(false);
  board->SetVisible(true);
  run.inPub = false;
  SlotReels::RemoveFinalStrips(stage);
  stage->RemoveChildByTag(battle_layout::kReelBackingTag);
  if (Node* progress = hud->GetChildByTag(kProgressGroupTag)) progress->SetVisible(true);
}

}  // namespace dd
