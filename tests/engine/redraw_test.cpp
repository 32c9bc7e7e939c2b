// The director knows whether anything visible changed since the frame it drew last, so a
// window showing a still screen need not draw it again.

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "platform/engine/action_animate.h"
#include "platform/engine/action_instant.h"
#include "platform/engine/action_interval.h"
#include "platform/engine/atlas_label.h"
#include "platform/engine/label.h"
#include "platform/engine/layer.h"
#include "platform/engine/scene.h"
#include "platform/engine/sprite.h"
#include "platform/engine/texture_cache.h"
#include "support/scene_test.h"

namespace dd {
namespace {

// Fixture with one node of each visible kind under holder_, siblings at z 0 in the order they are
// added, plus a layer that takes touches. The raw pointers only observe: the nodes belong to the
// tree, so the pointers hold good only until the next SetUp or the removal of the node.
class Redraw : public testing::SceneTest {
 protected:
  void SetUp() override {
    // The base must run first, because scene_ is used right after it.
    SceneTest::SetUp();
    holder_ = scene_->AddChild(Node::Create());
    sprite_ = holder_->AddChild(Sprite::Create("img_sheet(64x32).png", {0, 0, 32, 32}));
    sibling_ = holder_->AddChild(Sprite::Create("img_sheet(64x32).png"));
    label_ = holder_->AddChild(Label::Create("Lv 3", "Arial", 12));
    atlas_ = holder_->AddChild(AtlasLabel::Create("120", "font(160x20).png", 16, 20, '/'));
    layer_ = scene_->AddChild(Layer::Create());
    layer_->SetTouchEnabled(true);
  }
  // Draws, then steps a frame: whether that frame would draw.
  bool FrameAfterDrawNeedsRedraw(const std::function<void()>& change = nullptr) {
    // Drawing clears the mark left by earlier changes. The change then comes before the step, so
    // the answer covers both what it does at once and what the step does because of it, such as
    // moving an action on or firing a timer.
    h_.Draw();
    if (change) change();
    h_.Frames(1);
    return h_.director.NeedsRedraw();
  }

  Node* holder_ = nullptr;
  Sprite* sprite_ = nullptr;
  Sprite* sibling_ = nullptr;
  Label* label_ = nullptr;
  AtlasLabel* atlas_ = nullptr;
  Layer* layer_ = nullptr;
};

TEST_F(Redraw, EachKindOfChangeMarksTheNextFrameAndAStillFrameDoesNot) {
  struct Case {
    const char* what;
    std::function<void()> change;
  };
  const Case cases[] = {
      {"position", [this] { sprite_->SetPosition(10, 0); }},
      {"position y alone", [this] { sprite_->SetPositionY(5); }},
      {"scale", [this] { sprite_->SetScale(1.5f); }},
      {"scale y alone", [this] { sprite_->SetScaleY(0.5f); }},
      {"rotation", [this] { sprite_->SetRotation(30); }},
      {"anchor",
       [this] {
         sprite_->SetAnchorPoint({0, 0});
       }},
      {"opacity", [this] { sprite_->SetOpacity(128); }},
      {"colour",
       [this] {
         sprite_->SetColor({255, 0, 0});
       }},
      {"blend",
       [this] {
         sprite_->SetBlendFunc({BlendFactor::kOne, BlendFactor::kOne});
       }},
      {"visibility", [this] { sprite_->SetVisible(false); }},
      {"flip", [this] { sprite_->SetFlipX(true); }},
      {"texture", [this] { sprite_->SetTexture(LoadTexture("img_other(64x32).png")); }},
      {"cell",
       [this] {
         // The new cell has the same size as the old one, so the part of the texture shown is the
         // only thing that differs.
         sprite_->SetTextureRect({32, 0, 32, 32});
       }},
      {"z-order", [this] { sprite_->SetZOrder(0); }},  // after its sibling of z 0
      {"text", [this] { label_->SetString("Lv 4"); }},
      {"atlas text", [this] { atlas_->SetString("121"); }},
      {"child added", [this] { holder_->AddChild(Node::Create()); }},
      {"child removed", [this] { sibling_->RemoveFromParent(); }},
      {"running action",
       [this] {
         // Starting the action moves nothing yet; the sprite's position changes when the frame
         // steps.
         sprite_->RunAction(MoveBy::Create(1.0f, {30, 0}));
       }},
      {"frame animation",
       [this] {
         // The first cell differs from the one the sprite shows, so the picture changes without
         // waiting 0.1 s for the second.
         sprite_->RunAction(Animate::Create(Animation::FromCells(
             "img_sheet(64x32).png", {{32, 0, 32, 32}, {0, 0, 32, 32}}, 0.1f)));
       }},
      {"timer call-back touching a node",
       [this] {
         // With a delay of 0 the timer fires within the one frame stepped, and hiding the sibling
         // is what makes the change.
         holder_->ScheduleOnce(
             "hide", [this](float) { sibling_->SetVisible(false); }, 0.0f);
       }},
      {"touch",
       [this] {
         h_.director.Touch(TouchPhase::kBegan, {10, 10});
         h_.director.Touch(TouchPhase::kEnded, {10, 10});
       }},
      {"scene switch", [this] { h_.director.ReplaceScene(Scene::Create("Next"), 0.0f); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Cases alter or remove nodes, so each one gets a newly built tree and new pointers.
    SetUp();
    EXPECT_TRUE(h_.director.NeedsRedraw()) << "a first frame always draws";
    // The control for the next line: without it, a mark that was never cleared would pass every
    // case.
    EXPECT_FALSE(FrameAfterDrawNeedsRedraw());
    EXPECT_TRUE(FrameAfterDrawNeedsRedraw([&] { c.change(); }));
    // Gives the director another scene, so the next SetUp does not begin with this case's scene in
    // place.
    h_.director.RunWithScene(Scene::Create("Between cases"));
  }
}

// The counterpart of the test above: a setter must compare before it marks. The rows share one
// tree, so the delay and the timer started by two of them are still running while the last row is
// checked.
TEST_F(Redraw, SettingAPropertyToItsOwnValueMarksNothing) {
  const std::function<void()> sameAgain[] = {
      [this] { sprite_->SetPosition(sprite_->Position()); },
      [this] { sprite_->SetPositionX(sprite_->Position().x); },
      [this] { sprite_->SetScale(1.0f); },
      [this] { sprite_->SetRotation(0.0f); },
      [this] { sprite_->SetAnchorPoint(sprite_->AnchorPoint()); },
      [this] { sprite_->SetContentSize(sprite_->ContentSize()); },
      [this] { sprite_->SetOpacity(255); },
      [this] { sprite_->SetColor(sprite_->Color()); },
      [this] { sprite_->SetBlendFunc(sprite_->Blend()); },
      [this] { sprite_->SetVisible(true); },
      [this] { sprite_->SetFlipY(false); },
      [this] { sprite_->SetTexture(sprite_->GetTexture()); },
      [this] { sprite_->SetDisplayFrame(sprite_->DisplayFrame()); },
      // The last of the siblings at its z stays where it is.
      [this] { atlas_->SetZOrder(atlas_->ZOrder()); },
      [this] { label_->SetString("Lv 3"); },
      [this] { atlas_->SetString("120"); },
      // An action that moves nothing visible, and a timer that touches nothing.
      [this] { sprite_->RunAction(DelayTime::Create(1.0f)); },
      [this] {
        // An interval of 0 fires on each frame, which shows that a timer firing is no visible
        // change in itself.
        holder_->Schedule(
            "tick", [](float) {}, 0.0f);
      },
      // A node built off screen shows nothing until it is added.
      [] { Sprite::Create("img_sheet(64x32).png")->SetPosition(40, 40); },
  };
  int row = 0;
  for (const auto& change : sameAgain) {
    SCOPED_TRACE(row++);
    EXPECT_FALSE(FrameAfterDrawNeedsRedraw([&] { change(); }));
  }
}

TEST_F(Redraw, EveryFrameOfAFadeDrawsAndTheFrameAfterItEnds) {
  h_.director.ReplaceScene(Scene::Create("Next"), 0.1f);
  int frames = 0;
  do {
    SCOPED_TRACE(frames);
    // This also covers the frame in which the fade ends, as the loop tests InTransition only after
    // the step. That frame must be drawn too, or the last dark picture would stay on screen.
    EXPECT_TRUE(FrameAfterDrawNeedsRedraw());
  } while (h_.director.InTransition() && ++frames < 60);
  // A fade of 0.1 s lasts about six frames of 1/60 s, so five leaves room for rounding. The cap of
  // 60 ends the loop if the transition never does.
  EXPECT_GE(frames, 5);
  EXPECT_FALSE(FrameAfterDrawNeedsRedraw());
}

// IdleSeconds tells how long stepping can wait, which is a different question from NeedsRedraw: a
// running delay draws nothing new but still has to be stepped.
TEST_F(Redraw, IdleSecondsIsTheTimeToTheSoonestTimerAndNoneWhileAnythingRuns) {
  EXPECT_EQ(h_.director.IdleSeconds(), Director::kNoDeadline);
  holder_->Schedule(
      "slow", [](float) {}, 2.0f);
  sprite_->ScheduleOnce(
      "soon", [](float) {}, 0.5f);
  h_.Frames(1);
  // The soonest timer counts, whichever node holds it, less the frame already stepped: 0.5 −
  // 0.0167 = about 0.483 s.
  EXPECT_NEAR(h_.director.IdleSeconds(), 0.5 - 1.0 / 60.0, 1e-6);
  // Hidden or not, a running action or a per-frame update needs every frame.
  sibling_->SetVisible(false);
  sibling_->RunAction(DelayTime::Create(1.0f));
  EXPECT_EQ(h_.director.IdleSeconds(), 0.0);
  // Each source of work is ended before the next is tried, or the old one alone would keep the
  // answer at 0.
  sibling_->StopAllActions();
  label_->ScheduleUpdate();
  EXPECT_EQ(h_.director.IdleSeconds(), 0.0);
  label_->UnscheduleUpdate();
  h_.director.ReplaceScene(Scene::Create("Next"), 0.0f);
  EXPECT_EQ(h_.director.IdleSeconds(), 0.0) << "a scene change waits for the next step";
}

}  // namespace
}  // namespace dd
