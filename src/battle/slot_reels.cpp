/*
 * Animates the three slot reels and collects their results. Start puts a moving strip on each
 * reel, and a strip calls Feed on its way down to bring in the next. Once reel 1 sees the stop
 * request it settles, and the end of each settling starts the next reel's, until onSettled reports
 * the last. A result is stored as its reel begins to settle, so Code() belongs to the new spin
 * only after reel 3 has begun. The callbacks capture this object, which must outlive the moving
 * strips.
 */
#include "battle/slot_reels.h"

#include <vector>

#include "platform/engine/action_compose.h"
#include "platform/engine/action_ease.h"
#include "platform/engine/action_instant.h"
#include "platform/engine/action_interval.h"

namespace dd {

namespace {

constexpr float kStep = 0.1f;
constexpr float kCell = 100.0f;
constexpr int kStripZ = 2;

}  // namespace

std::shared_ptr<Node> SlotReels::MakeStrip(const int* cells, int count) const {
  auto strip = Node::Create();
  strip->SetAnchorPoint({0, 0});
  strip->SetContentSize({kCell, kCell * static_cast<float>(count)});
  for (int i = 0; i < count; ++i) {
    // An unset specialCell and one that returns null both lead to the plain cell, cut at 100 times
    // the symbol.
    std::shared_ptr<Sprite> cell = symbols_.specialCell ? symbols_.specialCell(cells[i]) : nullptr;
    if (!cell) {
      cell =
          Sprite::Create(symbols_.texture, {kCell * static_cast<float>(cells[i]), 0, kCell, kCell});
    }
    cell->SetAnchorPoint({0, 0});
    cell->SetPosition(0, kCell * static_cast<float>(i));
    strip->AddChild(std::move(cell));
  }
  return strip;
}

void SlotReels::RemoveFinalStrips(Node* stage) {
  if (!stage) return;
  for (int reel = 1; reel <= kReelCount; ++reel) stage->RemoveChildByTag(kFinalStripTag + reel - 1);
}

void SlotReels::Start(Node* stage, ReelSymbols symbols, Hooks hooks) {
  stage_ = stage;
  // spinCell and finalStrip are called without a test, so both must be set; the hooks may be left
  // empty.
  symbols_ = std::move(symbols);
  hooks_ = std::move(hooks);
  // Must come before the new strips are made, because each strip copies the number it will later
  // be compared with.
  ++generation_;
  stopped_[0] = stopped_[1] = stopped_[2] = false;
  RemoveFinalStrips(stage_);
  for (int reel = 1; reel <= kReelCount; ++reel) SpinStrip(reel, reel == 1, false);
}

void SlotReels::SpinStrip(int reel, bool firstOfReelOne, bool fromAbove) {
  const float x = kReelX[reel - 1];
  int cells[2];
  for (int& c : cells) c = symbols_.spinCell(reel, firstOfReelOne);
  Node* strip = stage_->AddChild(MakeStrip(cells, 2), kStripZ);
  // A first strip starts at 190 and calls Feed after one step of 0.1 s; a fed strip starts at 285
  // and does so after two.
  strip->SetPosition(x, fromAbove ? 285 : 190);
  const int generation = generation_;
  ActionList steps;
  if (fromAbove) steps.push_back(MoveTo::Create(kStep, {x, 190}));
  steps.push_back(MoveTo::Create(kStep, {x, 95}));
  // The next strip comes in while this one leaves, so the reel never shows a gap.
  steps.push_back(CallFunc::Create([this, reel, generation] {
    if (generation == generation_) Feed(reel);
  }));
  steps.push_back(MoveTo::Create(kStep, {x, 0}));
  steps.push_back(RemoveSelf::Create());
  strip->RunAction(Sequence::Create(std::move(steps)));
}

void SlotReels::Feed(int reel) {
  if (!stage_) return;
  if (reel == 1 && hooks_.stopRequested && hooks_.stopRequested()) {
    Settle(1);
    return;
  }
  // Reels 2 and 3 keep feeding until Settle sets their flag; from then on the last moving strip
  // leaves without a successor.
  if (reel >= 2 && stopped_[reel - 1]) return;
  SpinStrip(reel, false, true);
}

void SlotReels::Settle(int reel) {
  if (!stage_ || reel < 1 || reel > kReelCount) return;
  // Set before the final strip is added, so a spinning strip still on reel 2 or 3 can't feed
  // another over it.
  stopped_[reel - 1] = true;
  FinalStrip final = symbols_.finalStrip(reel);
  results_[reel - 1] = final.Result();
  const float x = kReelX[reel - 1];
  Node* strip = stage_->AddChild(MakeStrip(final.cells, 3), kStripZ, kFinalStripTag + reel - 1);
  strip->SetPosition(x, 285);
  const int generation = generation_;
  // The moves take 0.1 + 0.1 + 0.2 + 0.3 s, the 0.7 s of kSettleSeconds, so the two must change
  // together. The dip to 42 gives the elastic move something to spring back from.
  strip->RunAction(Sequence::Create({
      MoveTo::Create(kStep, {x, 190}),
      MoveTo::Create(kStep, {x, 95}),
      MoveTo::Create(2 * kStep, {x, 42}),
      EaseElasticOut::Create(MoveTo::Create(3 * kStep, {x, 95}), 0.2f),
      CallFunc::Create([this, reel, generation] {
        // If Start ran meanwhile, this chain ends here and neither settles a reel of the new spin
        // nor reports it as done.
        if (generation != generation_) return;
        if (reel < kReelCount) {
          Settle(reel + 1);
        } else if (hooks_.onSettled) {
          hooks_.onSettled();
        }
      }),
  }));
  if (hooks_.onReelSettling) hooks_.onReelSettling(reel);
}

}  // namespace dd
