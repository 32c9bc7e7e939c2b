#include <gtest/gtest.h>

#include "dungeon/walk_fixture.h"
#include "state/data_keys.h"

namespace dd {
namespace {

constexpr int kChestTag = 9;
constexpr int kQuestionTag = 10;

// The label showing `text` anywhere under `node`, or null.
Label* FindLabel(const Node& node, const std::string& text) {
  for (const NodePtr& child : node.Children()) {
    if (auto* label = dynamic_cast<Label*>(child.get()); label && label->String() == text) {
      return label;
    }
    if (Label* found = FindLabel(*child, text)) return found;
  }
  return nullptr;
}

// A chest found on the track, from the landing to the answer of its question.
class ChestFlow : public WalkTest {
 protected:
  // Throws one square and lands on a chest; `chestDraw` is the chest's own draw.
  void LandOnChest(long chestDraw) {
    rng.Push(0);     // one square
    rng.Push(6200);  // a chest
    rng.Push(chestDraw);
    StartRun();
    Tap(kAction);
    harness.Wait(0.5 + 1.0 + 0.7 + 0.05);
    ASSERT_EQ(rng.Used(), 2u);
    ASSERT_TRUE(layer->run.chestWaiting);
  }

  Sprite* Chest() const { return layer->stage->GetChildByTag<Sprite>(kChestTag); }
  std::string ChestPicture() const {
    return Chest() ? testing::TextureName(Chest()->GetTexture().get()) : "(no chest)";
  }

  // Touches the chest and lets it rise and open.
  void OpenChest() {
    Tap(kChest);
    harness.Wait(1.05);
  }

  // The question's buttons, 68 wide and 2 apart, around (200, 30) of the notice that is
  // centred at (240, 800 / 1.7) of the stage.
  static Vec2 QuestionButton(float offset) {
    const float x = 240 - 95 + 200 + offset;
    const float y = 800 / 1.7f - 70 + 30;
    return {x * 2.0f / 3.0f, y * 0.6f};
  }
  static constexpr Vec2 kChest{160, 140};
  const Vec2 kYes = QuestionButton(-35);
  const Vec2 kNo = QuestionButton(35);
};

TEST_F(ChestFlow, ChestWaitsForItsTouchAndOpensOnce) {
  g_Info.money = 40;
  LandOnChest(4094);  // 9940: treasures 8 and 9
  EXPECT_EQ(ChestPicture(), "img_treasure_illu.png");
  EXPECT_TRUE(layer->TouchEnabled());
  Tap(kAction);
  EXPECT_FALSE(layer->run.diceButtonPressed) << "the die stays while the chest waits";
  harness.Wait(1.0);
  EXPECT_EQ(rng.Used(), 2u);

  Tap(kChest);
  EXPECT_EQ(log.Count("effect se_chest_open.wav"), 1);
  harness.Wait(0.5);
  Tap(kChest);
  EXPECT_EQ(log.Count("effect se_chest_open.wav"), 1) << "a rising chest takes no touch";
  EXPECT_EQ(rng.Used(), 2u);
  int frames = 0;
  while (rng.Used() == 2u && frames < 60) {
    harness.Frames(1);
    ++frames;
  }
  EXPECT_GE(frames, 25) << "the chest rises for a second before it opens";

  EXPECT_EQ(rng.Used(), 3u);
  EXPECT_EQ(ChestPicture(), "img_treasure_open_illu.png");
  EXPECT_FLOAT_EQ(Chest()->Position().y, 340);
  EXPECT_FALSE(layer->TouchEnabled());
  EXPECT_EQ(log.Count("effect es_flash.wav"), 1);
  EXPECT_EQ(layer->run.runMoney, 940);
  EXPECT_EQ(layer->run.moneyGained, 900);
  EXPECT_EQ(g_Info.money, 940);
  EXPECT_EQ(store_->GetInt(keys::Money()), 940);
  EXPECT_TRUE(layer->run.runTreasureFound[7]);
  EXPECT_TRUE(layer->run.runTreasureFound[8]);
  ASSERT_GE(Chest()->Children().size(), 3u);
  const std::string shown = "img_treasure01.png";  // treasure 9's sheet
  bool prizeShown = false;
  for (const NodePtr& child : Chest()->Children()) {
    auto* sprite = dynamic_cast<Sprite*>(child.get());
    if (sprite && testing::TextureName(sprite->GetTexture().get()) == shown) {
      prizeShown = sprite->TextureRect().x == 128 && sprite->TextureRect().y == 0;
    }
  }
  EXPECT_TRUE(prizeShown);
  const int score = layer->run.totalScore;
  EXPECT_NE(FindLabel(*layer->stage, "MONEY: 900 "), nullptr);

  // The score notice adds the chest's points at 2.2 s; the question follows at 3.7 s.
  harness.Wait(2.15);
  EXPECT_EQ(layer->run.totalScore, score);
  harness.Wait(0.1);
  EXPECT_EQ(layer->run.totalScore, score + 1300);
  EXPECT_NE(FindLabel(*layer->stage, "SCORE: 1300 "), nullptr);
  harness.Wait(1.4);
  EXPECT_EQ(layer->stage->GetChildByTag(kQuestionTag), nullptr);
  harness.Wait(0.1);
  const Node* question = layer->stage->GetChildByTag(kQuestionTag);
  ASSERT_NE(question, nullptr);
  EXPECT_NE(FindLabel(*question,
                      "Do you want to exit the dungeon? If you die, you will lose this treasure. "),
            nullptr);
  EXPECT_EQ(rng.Overruns(), 0u);
}

TEST_F(ChestFlow, StayingKeepsTheGoldAndHoldsTheTreasureInTheRunOnly) {
  LandOnChest(55);  // 6000: treasure 1, 100 gold
  OpenChest();
  harness.Wait(3.8);
  Tap(kNo);
  harness.Frames(1);
  EXPECT_FALSE(layer->run.chestWaiting);
  EXPECT_EQ(Chest(), nullptr);
  EXPECT_EQ(layer->stage->GetChildByTag(kQuestionTag), nullptr);
  EXPECT_TRUE(layer->TouchEnabled());
  EXPECT_FALSE(layer->run.diceBusy);
  EXPECT_FALSE(layer->run.resultShown);
  EXPECT_EQ(layer->run.runTreasureCount[0], 1);
  EXPECT_FALSE(store_->GetBool(keys::TreasureOk(1)));
  EXPECT_EQ(store_->GetInt(keys::Money()), 100);

  // The walk goes on.
  rng.Push(0);
  rng.Push(7000);
  Tap(kAction);
  EXPECT_TRUE(layer->run.diceBusy);
  harness.Wait(2.3);
  EXPECT_EQ(layer->run.squaresMoved, 2);

  // A run that ends without the boss loses the treasure but keeps the chest's gold.
  layer->GameOver();
  EXPECT_FALSE(store_->GetBool(keys::TreasureOk(1)));
  EXPECT_EQ(store_->GetInt(keys::TreasureCnt(1)), 0);
  EXPECT_EQ(store_->GetInt(keys::Money()), 100);
}

TEST_F(ChestFlow, LeavingSavesTheRunsTreasuresWithinTheirCapsAndEndsTheRun) {
  store_->SetInt(keys::TreasureCnt(1), 99);
  store_->SetInt(keys::TreasureCnt(4), 10);
  LandOnChest(55);                        // treasure 1
  layer->run.runTreasureFound[0] = true;  // and one from an earlier chest
  layer->run.runTreasureCount[0] = 1;
  layer->run.runTreasureFound[3] = true;
  layer->run.runTreasureCount[3] = 1;
  OpenChest();
  harness.Wait(3.8);
  Tap(kYes);
  harness.Frames(1);
  EXPECT_FALSE(layer->run.chestWaiting);
  EXPECT_EQ(Chest(), nullptr);
  EXPECT_EQ(layer->stage->GetChildByTag(kQuestionTag), nullptr);
  EXPECT_TRUE(layer->run.resultShown) << "leaving ends the run on its result screen";
  EXPECT_TRUE(store_->GetBool(keys::TreasureOk(1)));
  EXPECT_EQ(store_->GetInt(keys::TreasureCnt(1)), 100);
  EXPECT_TRUE(store_->GetBool(keys::TreasureOk(4)));
  EXPECT_EQ(store_->GetInt(keys::TreasureCnt(4)), 10);
  EXPECT_FALSE(store_->GetBool(keys::TreasureOk(2)));
}

}  // namespace
}  // namespace dd
