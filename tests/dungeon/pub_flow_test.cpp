/*
 * Plays the pub through the run screen: touches and simulated time go in, and the run's flags, the
 * nodes, the sounds and the saved values are checked. The fixture scripts the draws, walks one
 * square onto the pub, accepts the offer and plays a spin. Gold and dungeon level go into g_Info
 * before the walk because the run starts from them, while the hero's HP is set afterwards, on the
 * started run's hero. The one draw value that the reels keep reading decides the prize.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "autoplay/screen_places.h"
#include "dungeon/walk_fixture.h"

namespace dd {
namespace {

constexpr int kOfferTag = 16;
constexpr int kPubNoticeTag = 0;
// The same number as the notice's tag, which does not clash because the two are looked up under
// different parents, pubPicture and bottomPanel.
constexpr int kExitButtonTag = 0;
constexpr int kProgressGroupTag = 3;
constexpr int kFirstFinalStripTag = 5;
constexpr int kReelBackingTag = 8;

// Design points of the notice buttons: notices stand at the stage's centre, and the stage is
// drawn at 2/3 × 0.6 of its size.
constexpr Vec2 StagePoint(float x, float y) {
  // The callers' 145 and 330 are the notice's corner: 240 - 190 / 2 and 400 - 140 / 2. Yes
  // therefore lies at (310, 360) of the stage and is touched at about (206.7, 216).
  return {x * 2.0f / 3.0f, y * 0.6f};
}
// A yes and no pair stands around (200, 30) of the 190 × 140 notice, an OK alone on (240, 30).
constexpr Vec2 kYes = StagePoint(145 + 165, 330 + 30);
constexpr Vec2 kNo = StagePoint(145 + 235, 330 + 30);
constexpr Vec2 kOk = StagePoint(145 + 240, 330 + 30);
constexpr Vec2 kExit = places::kLeft;

// Reel 1 settles on the stop's next feed; then each reel takes 0.7 s.
constexpr double kSettle = 0.2 + 3 * 0.7 + 0.1;

class PubTest : public WalkTest {
 protected:
  // One square, a pub landing, then every later draw is `draw`.
  void WalkIntoTheOffer(long draw) {
    // The draws are read in this order: the die's face, what the square holds, then the reels.
    rng.Push(0);
    rng.Push(9000);
    rng.Push(draw);
    StartRun();
    Tap(kAction);
    harness.Wait(0.5 + 1.0 + 0.7 + 0.1);
  }
  void Enter(long draw) {
    WalkIntoTheOffer(draw);
    // Needs the offer to be up already. The frame after the tap lets the closed offer leave the
    // stage before a test looks.
    Tap(kYes);
    harness.Frames(1);
  }
  // Plays one whole spin with the same button: the first tap pays and starts the reels, the second
  // stops them, and the wait of 2.4 s outlasts all three reels settling. The purse must hold the
  // ten gold, or the first tap brings up a notice instead.
  void SpinAndStop() {
    Tap(kAction);
    harness.Wait(0.5);
    Tap(kAction);
    harness.Wait(kSettle);
  }
  // Reads the labels directly under the pub's notice in child order and skips children of other
  // kinds. With no notice up the list is empty, which is what the declined hire expects.
  std::vector<std::string> NoticeTexts() const {
    std::vector<std::string> texts;
    Node* box = layer->pubPicture->GetChildByTag(kPubNoticeTag);
    if (!box) return texts;
    for (const NodePtr& child : box->Children()) {
      if (auto* label = dynamic_cast<Label*>(child.get())) texts.push_back(label->String());
    }
    return texts;
  }
  // Leaving the pub hides this node but does not remove it, so tests ask for its visibility and
  // not its presence.
  Node* ExitButton() const { return layer->bottomPanel->GetChildByTag(kExitButtonTag); }
  Node* ProgressGroup() const { return layer->hud->GetChildByTag(kProgressGroupTag); }
};

TEST_F(PubTest, OfferHoldsTheWalkUntilAnswered) {
  WalkIntoTheOffer(0);
  EXPECT_TRUE(layer->run.pubFound);
  EXPECT_TRUE(layer->run.popupOpen);
  // The throw itself is over; what holds the walk now is the open popup and the disabled touch.
  EXPECT_FALSE(layer->run.diceBusy);
  EXPECT_FALSE(layer->TouchEnabled());
  ASSERT_NE(layer->stage->GetChildByTag(kOfferTag), nullptr);

  Tap(kNo);
  harness.Frames(1);
  EXPECT_EQ(layer->stage->GetChildByTag(kOfferTag), nullptr);
  EXPECT_FALSE(layer->run.popupOpen);
  EXPECT_FALSE(layer->run.inPub);
  EXPECT_TRUE(layer->TouchEnabled());

  // The pub shows itself once a run: the next pub landing is a square like any other.
  rng.Push(9000);  // after a face of one square
  Tap(kAction);
  harness.Wait(0.5 + 1.0 + 0.7 + 0.1);
  // Two draws per throw: 0 and 9000 for the first, then the helper's leftover 0 as the second face
  // and the 9000 pushed above as its landing.
  EXPECT_EQ(rng.Used(), 4u);
  EXPECT_EQ(layer->stage->GetChildByTag(kOfferTag), nullptr);
  EXPECT_FALSE(layer->run.popupOpen);
  EXPECT_TRUE(layer->TouchEnabled());
}

TEST_F(PubTest, SpinStopAndLeave) {
  g_Info.money = 100;
  // A draw of 1 gives the first reel symbol 1, since 1 % 3 and 1 % 4 are both 1, and is low enough
  // to make the other two reels follow it.
  WalkIntoTheOffer(1);  // every reel on the barbecue
  log.Take();
  Tap(kYes);
  harness.Frames(1);
  EXPECT_TRUE(layer->run.inPub);
  EXPECT_FALSE(layer->run.popupOpen);
  EXPECT_TRUE(layer->TouchEnabled());
  EXPECT_EQ(layer->stage->GetChildByTag(kOfferTag), nullptr);
  EXPECT_FALSE(layer->board->Visible());
  EXPECT_TRUE(layer->pubPicture->Visible());
  EXPECT_FALSE(ProgressGroup()->Visible());
  ASSERT_NE(ExitButton(), nullptr);
  EXPECT_TRUE(ExitButton()->Visible());
  EXPECT_NE(layer->stage->GetChildByTag(kReelBackingTag), nullptr);
  EXPECT_EQ(audio.Music(), "bg_pub.mp3");
  EXPECT_TRUE(audio.MusicLoops());
  EXPECT_EQ(log.Count("effect-stop-all"), 1);

  // The spin is paid as the button goes down, and the reels start as it comes up.
  harness.director.Touch(TouchPhase::kBegan, kAction);
  harness.Frames(1);
  EXPECT_EQ(layer->run.runMoney, 90);
  EXPECT_EQ(store_->GetInt("data_Money"), 90);
  EXPECT_EQ(log.Count("effect se_money.wav"), 1);
  // Payment and start are separate steps: the press takes the gold, and the release alone sets the
  // reels turning.
  EXPECT_FALSE(layer->run.reelsSpinning);
  harness.director.Touch(TouchPhase::kEnded, kAction);
  harness.Frames(1);
  EXPECT_TRUE(layer->run.reelsSpinning);
  EXPECT_TRUE(layer->run.actionRunning);
  EXPECT_EQ(log.Count("effect-loop se_dice.wav"), 1);
  EXPECT_EQ(audio.LoopingEffects().size(), 1u);

  // No way out while the reels turn.
  harness.Wait(0.5);
  Tap(kExit);
  EXPECT_TRUE(layer->run.inPub);

  Tap(kAction);
  EXPECT_TRUE(layer->run.reelsStopping);
  EXPECT_FALSE(layer->run.reelsSpinning);
  // Touch stays off until the last reel has settled, so no new spin or exit can cut into the stop.
  EXPECT_FALSE(layer->TouchEnabled());
  harness.Wait(kSettle);
  EXPECT_FALSE(layer->run.reelsStopping);
  EXPECT_FALSE(layer->run.actionRunning);
  EXPECT_TRUE(layer->TouchEnabled());
  EXPECT_EQ(log.Count("effect se_stop_roulette.wav"), 3);
  EXPECT_TRUE(audio.LoopingEffects().empty());
  EXPECT_EQ(log.Count("effect se_eat.wav"), 1);
  // The barbecue's point goes into the lasting bonus, in the store and in g_Info, while the hero's
  // HP still equals the run's maximum.
  EXPECT_EQ(store_->GetInt("data_cha00_Plus_HP"), 1);
  EXPECT_EQ(g_Info.plusHp[kWarrior], 1);
  EXPECT_EQ(layer->hero->hp, layer->run.maxHp);
  // Tags 5, 6 and 7 are the strips the three reels come to rest on. They stay up after the spin to
  // show the result and must be gone once the pub is left.
  for (int tag = kFirstFinalStripTag; tag < kFirstFinalStripTag + 3; ++tag) {
    EXPECT_NE(layer->stage->GetChildByTag(tag), nullptr) << tag;
  }

  Tap(kExit);
  harness.Frames(1);
  EXPECT_FALSE(layer->run.inPub);
  EXPECT_TRUE(layer->board->Visible());
  EXPECT_FALSE(layer->pubPicture->Visible());
  EXPECT_TRUE(ProgressGroup()->Visible());
  EXPECT_FALSE(ExitButton()->Visible());
  EXPECT_EQ(layer->stage->GetChildByTag(kReelBackingTag), nullptr);
  EXPECT_EQ(audio.Music(), "");
  for (int tag = kFirstFinalStripTag; tag < kFirstFinalStripTag + 3; ++tag) {
    EXPECT_EQ(layer->stage->GetChildByTag(tag), nullptr) << tag;
  }

  // The walk goes on.
  Tap(kAction);
  // The button that spun the reels throws the die again, which shows that leaving gave it back to
  // the walk.
  EXPECT_TRUE(layer->run.diceBusy);
}

TEST_F(PubTest, BeerHealsAndKissLifts) {
  struct Case {
    long draw;
    int hpBefore;
    int hpAfter;
    int lukGain;
    const char* sound;
  };
  const Case cases[] = {
      {0, 100, 130, 0, ""},
      {2, 100, 100, 1, "effect se_kiss.wav"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.draw);
    g_Info.money = 50;
    Enter(c.draw);
    // 100 leaves room below the maximum, so the beer's full 30 shows.
    layer->hero->hp = c.hpBefore;
    const int luk = layer->hero->luk;
    log.Take();
    SpinAndStop();
    EXPECT_EQ(layer->hero->hp, c.hpAfter);
    EXPECT_EQ(layer->hero->luk, luk + c.lukGain);
    if (*c.sound) {
      EXPECT_EQ(log.Count(c.sound), 1);
    }
    // The beer case runs first and adds no LUK, so the stored bonus equals the kiss's own gain.
    EXPECT_EQ(store_->GetInt("data_cha00_Plus_Luk"), c.lukGain);
    EXPECT_EQ(store_->GetInt("data_Money"), 40);
    // An empty scene replaces the finished run and the script starts afresh, so that the next
    // case's pushes are read from the first draw again.
    harness.director.RunWithScene(Scene::Create());
    harness.Frames(1);
    rng = ScriptedRng();
  }
}

TEST_F(PubTest, SpinWithoutTheGoldGetsSorasNotice) {
  g_Info.money = 9;
  Enter(1);
  Tap(kAction);
  EXPECT_EQ(NoticeTexts(), std::vector<std::string>{"Sora : Not enough money ! ; )"});
  EXPECT_TRUE(layer->run.popupOpen);
  EXPECT_FALSE(layer->run.reelsSpinning);
  EXPECT_EQ(layer->run.runMoney, 9);
  // The 9 gold was put into g_Info directly and never saved, so the store still reads 0; a charge
  // or a save would change that.
  EXPECT_EQ(store_->GetInt("data_Money"), 0) << "nothing is charged or written";

  // The notice keeps the pub from being left until it is closed.
  Tap(kExit);
  EXPECT_TRUE(layer->run.inPub);
  log.Take();
  Tap(kOk);
  harness.Frames(1);
  EXPECT_EQ(layer->pubPicture->GetChildByTag(kPubNoticeTag), nullptr);
  EXPECT_FALSE(layer->run.popupOpen);
  EXPECT_EQ(log.Count("effect se_push_btn.wav"), 1);
  Tap(kExit);
  EXPECT_FALSE(layer->run.inPub);
}

TEST_F(PubTest, FacesOfTheMonkHireHimOnce) {
  g_Info.dungeonLv = 3;
  g_Info.money = 1500;
  // The fourth symbol exists because level 3 has a monk still to hire: 3 % 4 = 3 is his face.
  Enter(3);  // every reel on the colleague's face
  layer->hero->hp = 100;
  SpinAndStop();
  Node* holder = layer->stage->GetChildByTag(kFirstFinalStripTag);
  ASSERT_NE(holder, nullptr);
  // The second child is the strip's middle cell, the one that counts as the result.
  auto* face = dynamic_cast<Sprite*>(holder->Children()[1].get());
  ASSERT_NE(face, nullptr);
  EXPECT_EQ(face->TextureRect().x, 256);
  EXPECT_EQ(face->TextureRect().y, 0);
  EXPECT_FLOAT_EQ(face->ScaleX(), 0.4f);

  EXPECT_EQ(NoticeTexts(), (std::vector<std::string>{"Do you want to hire the monk?", "1000"}));
  EXPECT_TRUE(layer->run.popupOpen);
  // Empties the log, as the spin's payment has already played se_money.wav and would be counted
  // with the hire's.
  log.Take();
  Tap(kYes);
  EXPECT_EQ(NoticeTexts(), std::vector<std::string>{"Hired the monk!!"});
  EXPECT_EQ(log.Count("effect se_money.wav"), 1);
  EXPECT_EQ(log.Count("effect bg_battle_win.mp3"), 1);
  EXPECT_TRUE(store_->GetBool("data_cha01_Active"));
  EXPECT_TRUE(g_Info.active[kMonk]);
  // 1500 - 10 for the spin - 1000 for the monk = 490, and the store, the record and the run must
  // agree on it.
  EXPECT_EQ(store_->GetInt("data_Money"), 490);
  EXPECT_EQ(g_Info.money, 490);
  EXPECT_EQ(layer->run.runMoney, 490);
  Tap(kOk);
  harness.Frames(1);
  EXPECT_FALSE(layer->run.popupOpen);
  EXPECT_EQ(layer->pubPicture->GetChildByTag(kPubNoticeTag), nullptr);

  // With the monk hired his face leaves the reels: the same draws now come out as beer.
  SpinAndStop();
  // With three symbols left, 3 % 3 = 0 is beer, which lifts the 100 HP set before the first spin
  // to 130.
  EXPECT_EQ(layer->hero->hp, 130);
  EXPECT_EQ(layer->pubPicture->GetChildByTag(kPubNoticeTag), nullptr);
  EXPECT_FALSE(layer->run.popupOpen);
}

TEST_F(PubTest, HireTurnedDownOrShortOfGoldChangesNothing) {
  struct Case {
    const char* name;
    int money;
    bool yes;
    std::vector<std::string> texts;
  };
  const Case cases[] = {
      {"the gold brought in is short", 999, true, {"Not enough money."}},
      {"declined", 5000, false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    g_Info.dungeonLv = 3;
    g_Info.money = c.money;
    Enter(3);
    SpinAndStop();
    ASSERT_TRUE(layer->run.popupOpen);
    Tap(c.yes ? kYes : kNo);
    harness.Frames(1);
    EXPECT_EQ(NoticeTexts(), c.texts);
    EXPECT_FALSE(store_->GetBool("data_cha01_Active"));
    EXPECT_FALSE(g_Info.active[kMonk]);
    // Spins are taken from the run's purse and the store but not from the record's gold: 999 stays
    // 999 here while the other two read 989.
    EXPECT_EQ(g_Info.money, c.money);
    EXPECT_EQ(layer->run.runMoney, c.money - 10);
    EXPECT_EQ(store_->GetInt("data_Money"), c.money - 10);
    harness.director.RunWithScene(Scene::Create());
    harness.Frames(1);
    rng = ScriptedRng();
  }
}

}  // namespace
}  // namespace dd
