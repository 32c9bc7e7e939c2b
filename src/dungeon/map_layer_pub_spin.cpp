// Inside the secret pub: paying for a spin, the reels with the pub's symbols, what three equal
// symbols give, and the hiring of the level's colleague.
#include "characters/player_state.h"
#include "dungeon/map_layer.h"
#include "dungeon/map_layout.h"
#include "dungeon/pub_rules.h"
#include "dungeon/run_notice.h"
#include "dungeon/run_pictures.h"
#include "dungeon/walk_services.h"
#include "platform/memory_store.h"
#include "platform/services.h"
#include "screen/stage.h"
#include "state/game_sound.h"
#include "state/info.h"

namespace dd {

using namespace map_layout;

namespace {

constexpr float kFacesScale = 0.4f;

// Without a settings store (a screen under test) the pub's writes go nowhere lasting.
KeyValueStore& PubStore() {
  // Static, so the reference handed out stays valid after the return and successive calls without
  // a store share the same scratch memory.
  static MemoryStore scratch;
  KeyValueStore* store = Platform().store;
  return store ? *store : scratch;
}

// The banner cell of "img_game_inn_text(316x57).png" that names a prize; -1 for none.
float BannerRow(PubOutcome outcome) {
  // The values are top edges of cells 57 high: 0, 57 and 2 × 57 = 114. Since 0 is a real row, "no
  // banner" has to be negative, and SecretPubSlotResult tests for row >= 0.
  switch (outcome) {
    case PubOutcome::kBeer:
      return 57;
    case PubOutcome::kBarbecue:
      return 0;
    case PubOutcome::kKiss:
      return 114;
    default:
      return -1;
  }
}

// The OK of every notice inside the pub.
NoticeAnswer CloseAnswer(MapLayer& layer) {
  // The callback holds the layer by reference, so the layer has to outlive the notice; the notices
  // here hang under its own pubPicture.
  return {NoticeButton::kOk, [&layer](Node* sender) { layer.CancelHiringCollegue(sender); }};
}

}  // namespace

// One button pays for a spin and stops it. While the reels spin, a touch only records the stop
// press; otherwise it takes the price at once and leaves the start to PubSpinReleased. The
// spinning check must come first, because actionRunning is also true during a spin and would
// swallow the stop.
void MapLayer::PubActionTouched() {
  if (run.reelsSpinning) {
    ScaleButton(actionButton, 1.1f);
    run.reelStopPressed = true;
    return;
  }
  // One spin at a time, and a press still waiting for its release is not paid twice.
  if (run.reelsStopping || run.actionRunning || run.pubSpinPressed) return;
  // Money equal to the price is enough; only less than that brings up the notice, and then nothing
  // is paid.
  if (run.runMoney < kPubSpinPrice) {
    ShowNotice(*pubPicture, {kStageCentre, 2, kPubNoticeTag},
               {RunNoticeText(kSpinNoMoneyText, {50, 60}, {210, 50})},
               PubAnswers({240, 30}, 0, {CloseAnswer(*this)}));
    run.popupOpen = true;
    return;
  }
  PlayEffect("se_money.wav");
  PayPubSpin(run, PubStore());
  ScaleButton(actionButton, 1.1f);
  run.pubSpinPressed = true;
}

// Starts the spin that PubActionTouched has already paid for, so it must run only after a touch
// that set pubSpinPressed. Clearing that flag alone does not allow another payment, since
// reelsSpinning and actionRunning take over below.
void MapLayer::PubSpinReleased() {
  ScaleButton(actionButton, 1);
  run.pubSpinPressed = false;

  const int level = run.dungeonLevel;
  ReelSymbols symbols;
  symbols.texture = "img_inn_slotcard(100x100).png";
  // The level is captured by value because the reels call these functions after this method has
  // returned. The symbol count is worked out from g_Info at each draw, not fixed at the start.
  symbols.spinCell = [level](int, bool) {
    return DrawPubSpinCell(WalkRng(), PubSymbolCount(level, g_Info));
  };
  // The first reel's result is read when a strip is asked for; at the start of the spin it would
  // still be that of an earlier one.
  symbols.finalStrip = [this, level](int reel) {
    return DrawPubFinalStrip(WalkRng(), reel, reels.Result(1), PubSymbolCount(level, g_Info));
  };
  // Gives a picture of its own only to the colleague symbol, and only on a level that has a
  // colleague; null in the other cases.
  symbols.specialCell = [level](int symbol) -> std::shared_ptr<Sprite> {
    const Colleague* colleague = ColleagueOfLevel(level);
    if (symbol != kPubColleague || !colleague) return nullptr;
    const PictureCell face = HeroPicture(colleague->character);
    auto cell = Sprite::Create(face.file, CellRect(face));
    cell->SetScale(kFacesScale);
    return cell;
  };
  reels.Start(stage, std::move(symbols), ReelStopHooks([this] { SecretPubSlotResult(); }));

  // With reelsSpinning set, the next touch of the action button counts as a stop. actionRunning
  // stays set until SecretPubSlotResult has dealt with the prize, which keeps a new payment out
  // until then.
  run.reelsSpinning = true;
  run.actionRunning = true;
  // The handle is kept so that the hook from ReelStopHooks can end the looping sound when the last
  // reel settles.
  diceLoop = PlayEffect("se_dice.wav", true);
}

// Called by the reels once they have settled. It clears the stop state, applies the prize for the
// code, then shows an offer or a banner if the outcome has one, and only at the end lets the next
// spin in.
void MapLayer::SecretPubSlotResult() {
  run.reelsStopping = false;
  reels.ClearStopFlags();
  const int code = reels.Code();
  const PubOutcome outcome = PubOutcomeForCode(code);
  if (outcome == PubOutcome::kBarbecue) PlayEffect("se_eat.wav");
  if (outcome == PubOutcome::kKiss) PlayEffect("se_kiss.wav");

  // These take the place of the hero's hp and luk when there is no hero, so the prize can be
  // worked out all the same and whatever happens to them ends with this method.
  int noHp = 0;
  int noLuk = 0;
  const PubPrize prize = ApplyPubSpin(code, run.dungeonLevel, hero ? hero->hp : noHp,
                                      hero ? hero->luk : noLuk, run, g_Info, PubStore());
  // A colleague is only offered at this point: the price is shown and HiringColleague does the
  // hiring if the player says yes.
  if (prize.colleague) {
    Sprite* box = ShowNotice(
        *pubPicture, {kStageCentre, 2, kPubNoticeTag},
        {RunNoticeText(prize.colleague->offerText, {50, 50}, {190, 50}),
         RunNoticeText(std::to_string(prize.colleague->price), {40, 20}, {80, 20},
                       TextAlignH::kCenter)},
        PubAnswers({200, 30}, 2,
                   {{kNoticeYes, [this](Node* sender) { HiringColleague(sender); }},
                    {NoticeButton::kNo, [this](Node* sender) { CancelHiringCollegue(sender); }}}));
    // The price's coin lies under the texts.
    auto coin = Sprite::Create("img_money.png");
    coin->SetAnchorPoint({0, 0});
    coin->SetPosition(30, 20);
    coin->SetScale(0.5f);
    box->AddChild(std::move(coin), kRunNoticeTextZ - 1);
    run.popupOpen = true;
  }

  const float row = BannerRow(prize.outcome);
  if (row >= 0) {
    auto banner = Sprite::Create("img_game_inn_text(316x57).png", {0, row, 316, 57});
    banner->SetPosition(kStageCentre);
    Node* shown = stage->AddChild(std::move(banner), 9999);
    // The rise and the fade start together after 0.2 + 0.2 + 0.3 = 0.7 s. The banner is invisible
    // at 2.7 s, but it is removed at 3.7 s, when the longer rise ends.
    shown->RunAction(Sequence::Create({
        ScaleTo::Create(0.2f, 2),
        ScaleTo::Create(0.2f, 1),
        DelayTime::Create(0.3f),
        Spawn::Create({MoveBy::Create(3.0f, {0, 50}), FadeOut::Create(2.0f)}),
        RemoveSelf::Create(),
    }));
  }

  run.actionRunning = false;
  SetTouchEnabled(true);
}

// Answers yes to the offer. The open box is refilled with the outcome instead of being replaced,
// so without a box there is nothing to answer and nobody is hired. popupOpen stays set until the
// OK closes the box.
void MapLayer::HiringColleague(Node*) {
  Node* box = pubPicture->GetChildByTag(kPubNoticeTag);
  if (!box) return;
  const HireResult result = HireColleague(run.dungeonLevel, run, g_Info, PubStore());
  if (result.hired) PlayEffect("se_money.wav");
  RefillNotice(*box, {RunNoticeText(result.text, {25, 50}, {240, 50}, TextAlignH::kCenter)},
               PubAnswers({240, 30}, 3, {CloseAnswer(*this)}));
  if (result.hired) PlayEffect("bg_battle_win.mp3");
}

// Closes whichever notice is open in the pub: the refused offer, the hiring's outcome or the one
// about missing money. It changes neither money nor colleagues.
void MapLayer::CancelHiringCollegue(Node*) {
  PlayEffect("se_push_btn.wav");
  run.popupOpen = false;
  pubPicture->RemoveChildByTag(kPubNoticeTag);
}

}  // namespace dd
