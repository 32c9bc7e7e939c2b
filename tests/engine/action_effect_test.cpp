/*
 * Checks the state each timed or instant action leaves on a node, and the cell an animation shows
 * on each frame. A table pairs a factory with the values expected afterwards, so a row also
 * catches an action that disturbs a property it should leave alone. The loop gives each row its
 * own harness, scene and node, runs 30 frames for an optional midpoint check, then 31 more to get
 * past the one-second end. The two sprite tests read the texture rectangle instead, since what
 * matters there is which cell is up at a given frame.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "platform/engine/action_animate.h"
#include "platform/engine/action_compose.h"
#include "platform/engine/action_ease.h"
#include "platform/engine/action_instant.h"
#include "platform/engine/action_interval.h"
#include "platform/engine/scene.h"
#include "platform/engine/sprite.h"
#include "support/engine_fixture.h"

namespace dd {
namespace {

using testing::EngineHarness;

// Every node starts at (100, 100), scale (1, 2), rotation 350, opacity 200, colour (100, 100, 100).
struct EffectCase {
  const char* name;
  // A factory and not a ready action, so the action is built inside the loop, once that row's
  // harness and node exist.
  std::function<ActionPtr()> make;
  float x, y, scaleX, scaleY, rotation;
  int opacity, red;
  bool visible;
  float midY;  // y halfway through (NAN: not checked)
};

TEST(ActionEffect, EachActionEndsWhereItShould) {
  // NAN compares unequal even to itself, so the loop has to look for it with std::isnan.
  const float kNo = NAN;
  const EffectCase cases[] = {
      {"move to",
       [] {
         return MoveTo::Create(1, {10, 20});
       },
       10, 20, 1, 2, 350, 200, 100, true, 60},
      {"move by",
       [] {
         return MoveBy::Create(1, {10, -20});
       },
       110, 80, 1, 2, 350, 200, 100, true, 90},
      {"jump by",
       [] {
         return JumpBy::Create(1, {40, 0}, 30, 2);
       },
       140, 100, 1, 2, 350, 200, 100, true, 100},  // between the two hops it is on the ground
      {"jump to",
       [] {
         return JumpTo::Create(1, {0, 0}, 30, 1);
       },
       0, 0, 1, 2, 350, 200, 100, true, 80},  // 50 down plus the 30 high arc
      {"bezier by",
       [] {
         // Points are offsets from the start. Halfway, a cubic weighs its four points 1/8, 3/8,
         // 3/8, 1/8, so y rises by 3/8 × 80 + 3/8 × 80 = 60, to 160.
         return BezierBy::Create(1, {{0, 80}, {0, 80}, {50, 0}});
       },
       150, 100, 1, 2, 350, 200, 100, true, 160},
      {"bezier to",
       [] {
         // The curve of the row above in absolute points: (100, 180) is the start plus (0, 80), so
         // end and midpoint agree.
         return BezierTo::Create(1, {{100, 180}, {100, 180}, {150, 100}});
       },
       150, 100, 1, 2, 350, 200, 100, true, 160},
      {"scale to", [] { return ScaleTo::Create(1, 3); }, 100, 100, 3, 3, 350, 200, 100, true, kNo},
      {"scale by", [] { return ScaleBy::Create(1, 2, 0.5f); }, 100, 100, 2, 1, 350, 200, 100, true,
       kNo},
      {"rotate to the short way", [] { return RotateTo::Create(1, 10); }, 100, 100, 1, 2, 370, 200,
       100, true, kNo},
      {"rotate by", [] { return RotateBy::Create(1, -180); }, 100, 100, 1, 2, 170, 200, 100, true,
       kNo},
      {"fade out", [] { return FadeOut::Create(1); }, 100, 100, 1, 2, 350, 0, 100, true, kNo},
      {"fade in", [] { return FadeIn::Create(1); }, 100, 100, 1, 2, 350, 255, 100, true, kNo},
      {"fade to", [] { return FadeTo::Create(1, 125); }, 100, 100, 1, 2, 350, 125, 100, true, kNo},
      {"tint to",
       [] {
         return TintTo::Create(1, {0, 255, 0});
       },
       100, 100, 1, 2, 350, 200, 0, true, kNo},
      {"tint by clamps", [] { return TintBy::Create(1, 200, 0, 0); }, 100, 100, 1, 2, 350, 200, 255,
       true, kNo},
      {"place",
       [] {
         return Place::Create({5, 6});
       },
       5, 6, 1, 2, 350, 200, 100, true, kNo},
      {"hide", [] { return Hide::Create(); }, 100, 100, 1, 2, 350, 200, 100, false, kNo},
      {"toggle", [] { return ToggleVisibility::Create(); }, 100, 100, 1, 2, 350, 200, 100, false,
       kNo},
      {"eased move ends on target",
       [] {
         return EaseElasticOut::Create(MoveTo::Create(1, {100, 0}), 0.4f);
       },
       100, 0, 1, 2, 350, 200, 100, true, kNo},
      {"sine in-out move is halfway at half time",
       [] {
         // The curve is at 0.5 at half time, so y is 100 + 0.5 × 100 = 150.
         return EaseSineInOut::Create(MoveBy::Create(1, {0, 100}));
       },
       100, 200, 1, 2, 350, 200, 100, true, 150},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EngineHarness h;
    auto scene = Scene::Create("T");
    h.director.RunWithScene(scene);
    Node* n = scene->AddChild(Node::Create());
    n->SetPosition(100, 100);
    n->SetScale(1, 2);
    n->SetRotation(350);
    n->SetOpacity(200);
    n->SetColor({100, 100, 100});
    n->RunAction(c.make());
    h.Frames(30);
    if (!std::isnan(c.midY)) {
      EXPECT_NEAR(n->Position().y, c.midY, 0.05);
    }
    // One frame more than the second half needs: rounding in the summed frame times cannot leave a
    // one-second action unfinished.
    h.Frames(31);
    EXPECT_NEAR(n->Position().x, c.x, 1e-3);
    EXPECT_NEAR(n->Position().y, c.y, 1e-3);
    EXPECT_NEAR(n->ScaleX(), c.scaleX, 1e-4);
    EXPECT_NEAR(n->ScaleY(), c.scaleY, 1e-4);
    // Angles are not wrapped into 0 to 360: from 350 the short way to 10 adds 20 and ends at 370.
    EXPECT_NEAR(n->Rotation(), c.rotation, 1e-3);
    EXPECT_EQ(n->Opacity(), c.opacity);
    // Red stands for the whole colour. In the clamping row 100 + 200 = 300 is held at 255.
    EXPECT_EQ(n->Color().r, c.red);
    EXPECT_EQ(n->Visible(), c.visible);
    // A finished action must also be off the node, the instant ones included.
    EXPECT_EQ(n->NumberOfRunningActions(), 0u);
  }
}

TEST(ActionEffect, AnimateShowsEachCellForItsDelayAndMayRestoreTheFirstPicture) {
  EngineHarness h;
  auto scene = Scene::Create("T");
  h.director.RunWithScene(scene);
  Sprite* s = scene->AddChild(Sprite::Create("idle.png", {0, 0, 10, 10}));
  std::vector<Rect> cells;
  for (int i = 0; i < 4; ++i) cells.push_back({static_cast<float>(i) * 75, 0, 75, 75});
  Animation anim = Animation::FromCells("dice(75x75).png", cells, 0.05f);
  anim.restoreOriginalFrame = true;
  s->RunAction(Animate::Create(anim));
  std::vector<float> shownX;
  for (int f = 0; f < 12; ++f) {
    h.Frames(1);
    // Read after the step, so entry f belongs to frame f + 1: frame 3 reaches 0.05 s and shows x =
    // 75, frame 12 reaches 0.2 s and shows the restored picture.
    shownX.push_back(s->TextureRect().x);
  }
  // 0.05 s = 3 frames per cell; the cell changes on the frame its time is reached.
  EXPECT_EQ(shownX, (std::vector<float>{0, 0, 75, 75, 75, 150, 150, 150, 225, 225, 225, 0}));
  EXPECT_FLOAT_EQ(s->ContentSize().width, 10);  // back to the first picture at the end
  // The restored x of 0 is also the first cell's x, so only the width and the name tell the two
  // apart.
  EXPECT_EQ(testing::TextureName(s->GetTexture().get()), "idle.png");
}

TEST(ActionEffect, RepeatedAnimationCyclesWithoutDrift) {
  EngineHarness h;
  auto scene = Scene::Create("T");
  h.director.RunWithScene(scene);
  Sprite* s = scene->AddChild(Sprite::Create("dice(75x75).png"));
  std::vector<Rect> cells;
  for (int i = 0; i < 6; ++i) cells.push_back({static_cast<float>(i) * 75, 0, 75, 75});
  s->RunAction(RepeatForever::Create(
      Animate::Create(Animation::FromCells("dice(75x75).png", cells, 0.05f))));
  // 6 cells × 3 frames: after 18 × 10 frames the cycle is back at its start.
  h.Frames(180);
  EXPECT_FLOAT_EQ(s->TextureRect().x, 0);
  // Four frames are 0.067 s into the new round, past the first cell's 0.05 s and short of 0.1 s,
  // so the second cell shows.
  h.Frames(4);
  EXPECT_FLOAT_EQ(s->TextureRect().x, 75);
}

}  // namespace
}  // namespace dd
