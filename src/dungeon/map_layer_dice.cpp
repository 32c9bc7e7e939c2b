/*
 * Takes the walk from the throw of the die to the event of the square reached. ThrowDice rolls a
 * die across the stage, StopDice draws the face and shows it, and EndDice clears the die and
 * starts the move. MoveDungeon then runs once per step, calling itself again after each hop until
 * NextMoveStep reports the landing or the boss. LandOnSquare draws the event and passes it to its
 * handler.
 */
#include <cmath>

#include "characters/player_state.h"
#include "dungeon/dice.h"
#include "dungeon/map_layer.h"
#include "dungeon/map_layout.h"
#include "dungeon/walk_services.h"
#include "state/game_sound.h"
#include "state/info.h"

namespace dd {

using namespace map_layout;

namespace {

constexpr int kDieHolderTag = 13;
constexpr float kDieCell = 75.0f;

}  // namespace

void MapLayer::ThrowDice() {
  if (run.poisoned) {
    ShakeBackGround(stage);
    PlayEffect("se_player_hit.wav");
    // Poison is paid at the throw, before the die moves, and it is paid again at each throw while
    // the run is poisoned.
    if (hero) hero->hp = PoisonedHp(hero->hp, run.poisonDamage);
  }
  // A new throw ends the hunchback's stay early, and with it the chance to tap it for more gold.
  if (Node* hunchback = stage->GetChildByTag(kHunchbackTag)) {
    hunchback->StopAllActions();
    hunchback->RemoveFromParent();
  }
  PlayEffect("se_dice_roll.wav");

  auto holder = Sprite::Create("img_whiteboard.png", {0, 0, kDieCell, kDieCell});
  // The holder itself is invisible; it gives the die its starting place and its scale, and
  // removing it removes the die.
  holder->SetOpacity(0);
  holder->SetPosition(0, 200);
  holder->SetScale(1.5f);
  Node* held = stage->AddChild(std::move(holder), 2, kDieHolderTag);
  auto die = Sprite::Create("img_dice(75x75).png", {0, 0, kDieCell, kDieCell});
  die->SetPosition(0, 0);
  // The die has to be the holder's first child, because StopDice picks it up from the front of the
  // list.
  Sprite* rolling = held->AddChild(std::move(die));
  rolling->RunAction(dieRolling_);
  rolling->RunAction(Sequence::Create({
      EaseSineInOut::Create(MoveTo::Create(0.5f, {200, 100})),
      CallFunc::Create([this] { StopDice(); }),
  }));
}

void MapLayer::StopDice() {
  if (MovesDouble(ActiveCharacter(run, g_Info))) ShowDoubleMoveNotice();
  Node* holder = stage->GetChildByTag(kDieHolderTag);
  auto* die = holder && !holder->Children().empty()
                  ? dynamic_cast<Sprite*>(holder->Children().front().get())
                  : nullptr;
  // The face is drawn whether or not the die is found, so a missing picture skips the pause but
  // the move still happens.
  const int face = DrawDiceFace(WalkRng());
  if (!die) {
    EndDice(nullptr, face);
    return;
  }
  // Ends the rolling animation, which would otherwise keep changing the picture over the face set
  // next.
  die->StopAllActions();
  // The faces lie in the sheet's second row: face 2 starts at x = 150, y = 75.
  die->SetTextureRect({face * kDieCell, kDieCell, kDieCell, kDieCell});
  // Leaves the result on view for a second before the move starts.
  die->RunAction(Sequence::Create({
      DelayTime::Create(1.0f),
      CallFuncN::Create([this, face](Node* sender) { EndDice(sender, face); }),
  }));
}

void MapLayer::ShowDoubleMoveNotice() {
  auto notice = Label::Create(kDoubleMoveNotice, "", 15);
  notice->SetColor({255, 255, 255});
  notice->SetAnchorPoint({0.5f, 0});
  notice->SetPosition(480 * 0.5f, 800 / 1.7f);
  Node* shown = stage->AddChild(std::move(notice), 9999);
  shown->RunAction(Sequence::Create({
      ScaleTo::Create(0.2f, 3),
      ScaleTo::Create(0.2f, 2),
      DelayTime::Create(0.3f),
      Spawn::Create({MoveBy::Create(3.0f, {0, 50}), FadeOut::Create(2.0f)}),
      RemoveSelf::Create(),
  }));
}

void MapLayer::EndDice(Node*, int face) {
  stage->RemoveChildByTag(kDieHolderTag);
  MovePlayer(face);
}

void MapLayer::MovePlayer(int face) {
  // The move is recorded in the run first, since MoveDungeon reads its next step from there.
  StartMove(run, face, ActiveCharacter(run, g_Info));
  MoveDungeon();
}

// Each call handles one step. A hop schedules the next call, while the other results end the
// chain.
void MapLayer::MoveDungeon() {
  switch (NextMoveStep(run)) {
    case MoveStep::kBossBattle:
      MapEventBattle();
      return;
    case MoveStep::kLanding:
      LandOnSquare();
      return;
    case MoveStep::kNone:
      return;
    case MoveStep::kHop:
      break;
  }
  if (Sprite* front = FrontMap()) {
    // The previous hop left this copy enlarged and transparent, so it is reset before it zooms
    // again.
    front->StopAllActions();
    front->SetScale(1);
    front->SetVisible(true);
    front->SetOpacity(255);
    front->RunAction(Spawn::Create({ScaleTo::Create(0.6f, 1.4f), FadeOut::Create(0.7f)}));
  }
  // The bounce uses absolute targets and ends on the whole-number position it began from, so hops
  // add no drift. Five moves of 0.1 and a pause of 0.2 make 0.7 seconds, as long as the fade of
  // the front map.
  const float x = std::trunc(board->Position().x);
  const float y = std::trunc(board->Position().y);
  board->RunAction(Sequence::Create({
      MoveTo::Create(0.1f, {x, y - 10}),
      MoveTo::Create(0.1f, {x, y + 5}),
      MoveTo::Create(0.1f, {x, y - 10}),
      MoveTo::Create(0.1f, {x, y + 5}),
      MoveTo::Create(0.1f, {x, y}),
      DelayTime::Create(0.2f),
      CallFunc::Create([this] { MoveDungeon(); }),
  }));
}

void MapLayer::LandOnSquare() {
  // The stored count of treasure 4 widens the chest band. For a pub offer, this call has already
  // marked the pub as found.
  const MapEvent event = DrawLanding(WalkRng(), run, StoreInt("data_treasure04_Cnt"));
  switch (event) {
    case MapEvent::kBattle:
      MapEventBattle();
      break;
    case MapEvent::kChest:
      MapEventChest();
      break;
    case MapEvent::kPubOffer:
      MapEventPub();
      break;
    case MapEvent::kNothing:
      LandNothing();
      break;
    case MapEvent::kHunchback:
      ShowHunchback();
      break;
    case MapEvent::kTrap:
    case MapEvent::kAtkBuff:
    case MapEvent::kDefBuff:
    case MapEvent::kHeal:
    case MapEvent::kMeditation:
    case MapEvent::kPoisonGas:
    case MapEvent::kGoblinShield:
      ShowInstanceEvent(event);
      break;
  }
}

void MapLayer::LandNothing() {
  // Both are needed to carry on: the die is marked free and the layer takes touches again.
  run.diceBusy = false;
  SetTouchEnabled(true);
}

}  // namespace dd
