/*
 * Runs the three slot reels on a scene driven frame by frame and watches them through the
 * callbacks they are given. Spinning strips ask for random cells until the stop hook returns true;
 * then the reels take their final strips one after another and report each settling and the end.
 * The fixture logs these calls with frame numbers, so the tests can check order and timing as well
 * as the nodes left on the stage.
 */
#include <gtest/gtest.h>

#include "battle/slot_reels.h"
#include "platform/engine/scene.h"
#include "support/scene_test.h"

namespace dd {
namespace {

class SlotReelsTest : public testing::SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    stage_ = scene_->AddChild(Node::Create());
  }

  ReelSymbols Symbols() {
    ReelSymbols s;
    s.texture = "img_game_slotcard.png";
    s.spinCell = [this](int reel, bool first) {
      // Packs both arguments into one number: 11 is the first cell of reel 1 and 20 a later cell
      // of reel 2.
      spinDraws_.push_back(reel * 10 + (first ? 1 : 0));
      return first ? 1 : 2;
    };
    s.finalStrip = [this](int reel) {
      finalOrder_.push_back(reel);
      FinalStrip strip;
      // The middle cells become 0, 1 and 2 for reels 1 to 3. Read as digits they make the code 12
      // that the first test expects.
      strip.cells[1] = reel - 1;
      return strip;
    };
    return s;
  }

  SlotReels::Hooks Hooks() {
    SlotReels::Hooks hooks;
    // Reads stop_ anew on each call, so a test can stop a running spin by setting the member.
    hooks.stopRequested = [this] { return stop_; };
    hooks.onReelSettling = [this](int reel) {
      // Frame and reel share one number; dividing by 10 gives the frame back.
      settling_.push_back(h_.director.FrameCount() * 10 + reel);
    };
    hooks.onSettled = [this] { settledAt_ = h_.director.FrameCount(); };
    return hooks;
  }

  Node* stage_ = nullptr;
  SlotReels reels_;
  bool stop_ = false;
  std::vector<int> spinDraws_;
  std::vector<int> finalOrder_;
  std::vector<long> settling_;
  long settledAt_ = -1;
};

TEST_F(SlotReelsTest, SpinsUntilStoppedThenSettlesReelByReel) {
  reels_.Start(stage_, Symbols(), Hooks());
  // The first strips: reel 1 shows no gold, two cells per reel.
  ASSERT_EQ(spinDraws_.size(), 6u);
  EXPECT_EQ(spinDraws_[0], 11);
  EXPECT_EQ(spinDraws_[2], 20);
  // A second holds five feeds of 0.2 s, of which the check below demands at least four, with two
  // cells for each of three reels.
  h_.Wait(1.0);
  // A new strip every 0.2 s on each reel.
  EXPECT_GE(spinDraws_.size(), 6u + 3 * 2 * 4);
  EXPECT_TRUE(finalOrder_.empty());

  stop_ = true;
  const long stopFrame = h_.director.FrameCount();
  // Long enough for the next feed of reel 1, too short for reel 2, which follows 0.7 s later. At
  // 60 frames a second that gap is the 42 frames checked below.
  h_.Wait(0.25);
  ASSERT_EQ(finalOrder_.size(), 1u);
  EXPECT_FALSE(reels_.ReelStopped(2));
  h_.Wait(3.0);
  EXPECT_EQ(finalOrder_, (std::vector<int>{1, 2, 3}));
  ASSERT_EQ(settling_.size(), 3u);
  // 0.7 s between the reels, the last one 0.7 s before the end.
  EXPECT_EQ(settling_[1] / 10 - settling_[0] / 10, 42);
  EXPECT_EQ(settling_[2] / 10 - settling_[1] / 10, 42);
  EXPECT_EQ(settledAt_ - settling_[2] / 10, 42);
  EXPECT_LE(settling_[0] / 10 - stopFrame, 13) << "reel 1 settles at its next feed";
  EXPECT_TRUE(reels_.ReelStopped(2));
  EXPECT_TRUE(reels_.ReelStopped(3));
  EXPECT_EQ(reels_.Code(), 12);

  // Only the three final strips stay, resting with their middle cell in the window.
  ASSERT_EQ(stage_->Children().size(), 3u);
  for (int reel = 1; reel <= 3; ++reel) {
    // The final strips carry the tags 5, 6 and 7, which is how they are told apart from spinning
    // ones.
    Node* strip = stage_->GetChildByTag(4 + reel);
    ASSERT_NE(strip, nullptr);
    EXPECT_FLOAT_EQ(strip->Position().x, SlotReels::kReelX[reel - 1]);
    EXPECT_NEAR(strip->Position().y, 95, 0.01);
  }
  // Nothing spins on after the last reel.
  const std::size_t draws = spinDraws_.size();
  h_.Wait(1.0);
  EXPECT_EQ(spinDraws_.size(), draws);
}

// With the stop already requested, the first spin settles by itself within the wait. stop_ has to
// be false again before the second Start, or that spin would settle too and put new strips under
// the same tags.
TEST_F(SlotReelsTest, ANewSpinRemovesTheLastFinalStripsAndClearsTheFlags) {
  stop_ = true;
  reels_.Start(stage_, Symbols(), Hooks());
  h_.Wait(3.0);
  ASSERT_NE(settledAt_, -1);
  stop_ = false;
  reels_.ClearStopFlags();
  reels_.Start(stage_, Symbols(), Hooks());
  for (int tag = 5; tag <= 7; ++tag) EXPECT_EQ(stage_->GetChildByTag(tag), nullptr);
  EXPECT_FALSE(reels_.ReelStopped(2));
  h_.Wait(1.0);
  EXPECT_EQ(stage_->GetChildByTag(5), nullptr) << "still spinning";
}

TEST_F(SlotReelsTest, SpecialCellsReplaceThePlainPicture) {
  ReelSymbols symbols = Symbols();
  int asked = 0;
  symbols.specialCell = [&](int symbol) -> std::shared_ptr<Sprite> {
    ++asked;
    // A null result makes the reel fall back to the plain cell of that symbol.
    return symbol == 2 ? Sprite::Create("portrait.png") : nullptr;
  };
  stop_ = true;
  reels_.Start(stage_, symbols, Hooks());
  h_.Wait(3.0);
  EXPECT_GT(asked, 0);
  // The second child of a strip is its middle cell. Reel 2 ends on symbol 1, which has no special
  // picture, and reel 3 on symbol 2, which does.
  auto middle = [&](int tag) {
    Node* strip = stage_->GetChildByTag(tag);
    return strip ? dynamic_cast<Sprite*>(strip->Children()[1].get()) : nullptr;
  };
  ASSERT_NE(middle(6), nullptr);
  ASSERT_NE(middle(7), nullptr);
  EXPECT_EQ(middle(6)->TextureRect().x, 100) << "the plain cell of symbol 1";
  EXPECT_EQ(middle(7)->TextureRect().x, 0) << "the whole portrait, not the cell at 200";
}

}  // namespace
}  // namespace dd
