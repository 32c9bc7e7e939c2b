/*
 * Checks that a pressed button's picture shrinks, that releasing it grows it back before the
 * callback runs, and that a null picture or an empty callback is accepted.
 */
#include "platform/engine/button_motion.h"

#include <gtest/gtest.h>

#include "support/scene_test.h"

namespace dd {
namespace {

class ButtonMotion : public testing::SceneTest {};

TEST_F(ButtonMotion, TheDeedComesOnceThePictureIsBackToSize) {
  Node* picture = scene_->AddChild(Node::Create());
  ShrinkPressedButton(picture);
  h_.Wait(0.2);
  EXPECT_FLOAT_EQ(picture->Scale(), kPressedButtonScale);

  int deeds = 0;
  ReleaseButtonThen(picture, [&] {
    ++deeds;
    EXPECT_FLOAT_EQ(picture->Scale(), 1.0f);
  });
  // One frame in, the picture is still growing, so the callback must not have run yet.
  h_.Frames(1);
  EXPECT_EQ(deeds, 0);
  h_.Wait(0.2);
  EXPECT_EQ(deeds, 1);
}

TEST_F(ButtonMotion, WithoutAPictureTheDeedIsAtOnceAndWithoutADeedThePictureOnlyGrowsBack) {
  int deeds = 0;
  ShrinkPressedButton(nullptr);
  ReleaseButtonThen(nullptr, [&] { ++deeds; });
  EXPECT_EQ(deeds, 1);
  ReleaseButtonThen(nullptr, nullptr);

  Node* picture = scene_->AddChild(Node::Create());
  // Set straight to the pressed size, so no press motion has to run first.
  picture->SetScale(kPressedButtonScale);
  ReleaseButtonThen(picture, nullptr);
  h_.Wait(0.2);
  EXPECT_FLOAT_EQ(picture->Scale(), 1.0f);
}

}  // namespace
}  // namespace dd
