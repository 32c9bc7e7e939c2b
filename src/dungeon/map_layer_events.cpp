/*
 * Shows what happens on the event squares of the map and applies it. ShowInstanceEvent pops up the
 * event's picture and, once it is full size, calls the matching handler. The seven handlers meet
 * in RunNoticeEvent, which changes the hero and the run, flashes the stage and opens a notice; its
 * OK button ends in SecretPubCancel, which clears up and turns touches on. The hunchback takes a
 * separate path with no notice: it appears, can be tapped for gold and removes itself. The stage
 * shake is shared with the battle steps.
 */
#include "characters/player_state.h"
#include "dungeon/map_layer.h"
#include "dungeon/map_layout.h"
#include "dungeon/run_notice.h"
#include "dungeon/walk_services.h"
#include "screen/notice_box.h"
#include "screen/stage.h"
#include "state/game_sound.h"

namespace dd {

using namespace map_layout;

namespace {

constexpr int kEventPictureTag = 17;
constexpr int kPoisonHazeTag = 19;

// The anchor is moved to the lower left corner, so the sheet covers the stage from its origin
// without being positioned.
std::shared_ptr<Sprite> FullStageSheet(const std::string& file) {
  auto sheet = Sprite::Create(file, {0, 0, kStageWidth, kStageHeight});
  sheet->SetAnchorPoint({0, 0});
  return sheet;
}

}  // namespace

// The picture is tagged because it stays up behind the notice until SecretPubCancel removes it.
void MapLayer::ShowInstanceEvent(MapEvent event) {
  const InstanceEventLook look = LookOfEvent(event);
  if (look.shakesStage) ShakeBackGround(stage);
  if (!look.sound.empty()) PlayEffect(look.sound);
  auto picture = Sprite::Create(look.picture);
  picture->SetPosition(kStageWidth * 0.5f, kStageHeight / 1.8f);
  picture->SetScale(0);
  Node* shown = stage->AddChild(std::move(picture), 0, kEventPictureTag);
  // The handler waits 0.3 seconds for the picture to grow. The event is captured by value, since
  // the call comes after this method has returned.
  shown->RunAction(Sequence::Create({
      ScaleTo::Create(0.3f, 1),
      CallFunc::Create([this, event] {
        switch (event) {
          case MapEvent::kTrap:
            Event_Trap();
            break;
          case MapEvent::kAtkBuff:
            Event_ATK_BUFF();
            break;
          case MapEvent::kDefBuff:
            Event_DEF_BUFF();
            break;
          case MapEvent::kHeal:
            Event_HEAL();
            break;
          case MapEvent::kMeditation:
            Event_MP();
            break;
          case MapEvent::kPoisonGas:
            Event_POISON_GAS();
            break;
          case MapEvent::kGoblinShield:
            Event_GOBLIN_SHIELD();
            break;
          // Events without a handler here still have to finish the landing, so they go to
          // LandNothing.
          default:
            LandNothing();
            break;
        }
      }),
      DelayTime::Create(0.3f),
  }));
}

namespace {

// The seven notice events share one handler: effect, flash or haze, then the notice.
void RunNoticeEvent(MapLayer& layer, MapEvent event) {
  // The hero may be null; all four vitals then start from 0 and the event still runs on the
  // layer's run.
  PlayerState* hero = layer.hero;
  int none = 0;
  HeroVitals vitals{hero ? hero->hp : none, hero ? hero->mp : none, hero ? hero->atk : none,
                    hero ? hero->def : none};
  const std::vector<NoticeLine> lines = ApplyInstanceEvent(event, WalkRng(), vitals, layer.run);
  layer.FlashStage(LookOfEvent(event).flash);
  // The tag keeps a second poison event from laying another haze over the first and darkening the
  // stage further. At opacity 50 of 255 the green covers about a fifth. Closing the notice does
  // not take the haze away.
  if (event == MapEvent::kPoisonGas && !layer.stage->GetChildByTag(kPoisonHazeTag)) {
    auto haze = FullStageSheet("img_whiteboard.png");
    haze->SetColor({0, 255, 0});
    haze->SetOpacity(50);
    layer.stage->AddChild(std::move(haze), 9999, kPoisonHazeTag);
  }
  layer.ShowEventNotice(lines);
}

}  // namespace

void MapLayer::Event_Trap() {
  RunNoticeEvent(*this, MapEvent::kTrap);
}
void MapLayer::Event_ATK_BUFF() {
  RunNoticeEvent(*this, MapEvent::kAtkBuff);
}
void MapLayer::Event_DEF_BUFF() {
  RunNoticeEvent(*this, MapEvent::kDefBuff);
}
void MapLayer::Event_HEAL() {
  RunNoticeEvent(*this, MapEvent::kHeal);
}
void MapLayer::Event_MP() {
  RunNoticeEvent(*this, MapEvent::kMeditation);
}
void MapLayer::Event_POISON_GAS() {
  RunNoticeEvent(*this, MapEvent::kPoisonGas);
}
void MapLayer::Event_GOBLIN_SHIELD() {
  RunNoticeEvent(*this, MapEvent::kGoblinShield);
}

void MapLayer::FlashStage(EventFlash flash) {
  if (flash == EventFlash::kNone) return;
  auto sheet =
      FullStageSheet(flash == EventFlash::kWhite ? "white_128(480x800).png" : "img_whiteboard.png");
  // This blend gives stage × sheet + stage, so a full white pixel doubles what lies under it, such
  // as 0.3 to 0.6, and black leaves it as it was.
  if (flash == EventFlash::kBrighten)
    sheet->SetBlendFunc({BlendFactor::kDstColor, BlendFactor::kOne});
  Node* shown = stage->AddChild(std::move(sheet), 9999);
  shown->RunAction(Sequence::Create({FadeOut::Create(0.3f), RemoveSelf::Create()}));
}

// The die is released as soon as the notice opens; run.popupOpen marks the notice as open until
// SecretPubCancel clears it.
void MapLayer::ShowEventNotice(const std::vector<NoticeLine>& lines) {
  run.diceBusy = false;
  std::vector<NoticeText> texts;
  for (const NoticeLine& line : lines) {
    texts.push_back(RunNoticeText(line.text, {line.x, line.y}, {line.wrapWidth, line.wrapHeight}));
  }
  ShowNotice(*stage, {{kStageWidth * 0.5f, kStageHeight / 3}, 2, kNoticeTag}, texts,
             {{250, 30}, {{NoticeButton::kOk, [this](Node* sender) { SecretPubCancel(sender); }}}});
  run.popupOpen = true;
}

// Undoes what the event put up: the flag, the notice and the picture. Touches are turned on last.
void MapLayer::SecretPubCancel(Node*) {
  run.popupOpen = false;
  stage->RemoveChildByTag(kNoticeTag);
  stage->RemoveChildByTag(kEventPictureTag);
  SetTouchEnabled(true);
}

void MapLayer::SoundWheek() {
  PlayEffect("se_player_attack1.wav");
}

// The figure fades in at half size, swells to 4 times over a random time, then snaps small and
// vanishes. With a draw of 2 seconds it is there for 3.3 in all. The die and the touches are free
// at once, so the walk does not wait for it.
void MapLayer::ShowHunchback() {
  auto picture = Sprite::Create(LookOfEvent(MapEvent::kHunchback).picture);
  picture->SetPosition(kStageWidth * 0.5f, kStageHeight * 0.5f);
  picture->SetScale(0.5f);
  picture->SetOpacity(0);
  Node* shown = stage->AddChild(std::move(picture), 2, kHunchbackTag);
  const float grow = HunchbackGrowSeconds(WalkRng());
  shown->RunAction(Sequence::Create({
      FadeIn::Create(0.6f),
      CallFunc::Create([this] { SoundWheek(); }),
      ScaleTo::Create(grow, 4),
      CallFunc::Create([this] { SoundWheek(); }),
      ScaleTo::Create(0.1f, 0.1f),
      FadeOut::Create(0.6f),
      RemoveSelf::Create(),
  }));
  run.diceBusy = false;
  SetTouchEnabled(true);
}

bool MapLayer::TouchHunchback(Vec2 point) {
  Node* hunchback = stage->GetChildByTag(kHunchbackTag);
  // The bounding box is in the stage's space, so the point is converted to that first. The box
  // follows the scale, which makes the figure easier to hit as it grows.
  if (!hunchback || !hunchback->BoundingBox().Contains(stage->ConvertToNodeSpace(point))) {
    return false;
  }
  PlayEffect("se_money.wav");
  // The figure stays after a tap, so another touch on it comes here again until its own steps
  // remove it.
  const int gold = TapHunchback(WalkRng(), run);
  auto text = Label::Create(HunchbackGoldText(gold), "Arial", 30);
  text->SetColor({255, 255, 255});
  text->SetAnchorPoint({0.5f, 0});
  text->SetPosition(kStageWidth * 0.5f, kStageHeight * 0.5f);
  Node* shown = stage->AddChild(std::move(text), 9999);
  shown->RunAction(Sequence::Create({
      Spawn::Create({MoveBy::Create(0.3f, {0, 100}), FadeOut::Create(0.3f)}),
      RemoveSelf::Create(),
  }));
  return true;
}

// The moves go to fixed places, not by offsets, and end at the origin, so this suits only nodes
// whose home is (0, 0). Shakes that overlap still finish there. The seven moves take 0.35 seconds.
void MapLayer::ShakeBackGround(Node* node) {
  if (!node) return;
  ActionList steps;
  for (float x : {-20.0f, 20.0f, -20.0f, 20.0f, -20.0f, 20.0f}) {
    steps.push_back(MoveTo::Create(0.05f, {x, 0}));
  }
  steps.push_back(EaseBounceOut::Create(MoveTo::Create(0.05f, {0, 0})));
  node->RunAction(Sequence::Create(std::move(steps)));
}

}  // namespace dd
