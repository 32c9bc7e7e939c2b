/*
 * Drives the hub's touch state by hand, with no scene or engine, through the order a real touch
 * takes: Began, then Moved or Frame, then Ended. A touch that begins on a button holds it until
 * release, a held arrow moves the list once per Frame, and a touch that begins on the list drags
 * it. The list position is the state these paths share, and it starts at 668.
 */
#include "hub/hub_touches.h"

#include <gtest/gtest.h>

#include <vector>

namespace dd {
namespace {

using Buttons = std::vector<HubButton>;

// The points include both sides of an edge: x 124 presses the big button, while 123.5 at height 0
// presses nothing. Ended takes no position, so the place of release cannot matter.
TEST(HubTouches, APressActsOnReleaseWhereverTheTouchEnds) {
  const struct {
    float x, y;
    Buttons pressed;
  } cases[] = {
      {200, 0, {HubButton::kBig}},        {124, -40, {HubButton::kBig}},
      {0, 0, {HubButton::kBag}},          {200, 90, {HubButton::kShop}},
      {200, 470, {HubButton::kCredits}},  {250, 470, {HubButton::kPrologue}},
      {300, 470, {HubButton::kOptions}},  {140, 130, {HubButton::kUpArrow}},
      {140, 80, {HubButton::kDownArrow}}, {100, 300, {}},
      {86, 46, {HubButton::kBag}},        {123.5f, 0, {}},
  };
  for (const auto& c : cases) {
    HubTouches touches;
    EXPECT_EQ(touches.Began(c.x, c.y), c.pressed) << c.x << "," << c.y;
    touches.Moved(10);
    EXPECT_EQ(touches.Ended(), c.pressed) << c.x << "," << c.y;
    EXPECT_EQ(touches.Ended(), Buttons{}) << "a release acts once";
  }
}

TEST(HubTouches, ArrowsAreSilentTheOtherButtonsClick) {
  for (const HubButtonEntry& entry : HubButtons()) {
    const bool arrow = entry.button == HubButton::kUpArrow || entry.button == HubButton::kDownArrow;
    EXPECT_EQ(entry.clickSound, !arrow) << entry.tag;
    EXPECT_EQ(HubButtonFor(entry.button).tag, entry.tag);
  }
}

TEST(HubTouches, TheBagNoticeAndTheOptionPagesBlockEveryButton) {
  // Each pass sets just one of the two blocks, the notice first and then the page, so each has to
  // work without the other.
  for (const bool notice : {true, false}) {
    HubTouches touches;
    touches.SetBagNoticeShown(notice);
    touches.SetPageOpen(!notice);
    EXPECT_EQ(touches.Began(200, 90), Buttons{});
    EXPECT_EQ(touches.Began(140, 80), Buttons{});
    EXPECT_EQ(touches.Began(100, 300), Buttons{});
    EXPECT_FALSE(touches.Moved(400));
    touches.Frame();
    EXPECT_EQ(touches.ListY(), 668.0f);
    EXPECT_EQ(touches.Ended(), Buttons{});
  }
}

TEST(HubTouches, HeldArrowScrollsEachFrameUntilReleased) {
  HubTouches touches;
  touches.Began(140, 80);
  // Three frames of 10 each take the list from 668 to 698.
  for (int i = 0; i < 3; ++i) touches.Frame();
  EXPECT_EQ(touches.ListY(), 698.0f);
  touches.Ended();
  touches.Frame();
  EXPECT_EQ(touches.ListY(), 698.0f);

  touches.Began(140, 130);
  // The list goes 698, 688, 678, 668, and the next step to 658 is raised to the stop at 665. The
  // frames left over show that it stays there.
  for (int i = 0; i < 10; ++i) touches.Frame();
  EXPECT_EQ(touches.ListY(), 665.0f);
}

TEST(HubTouches, DragMovesTheListFromWhereItWasWhenTheTouchBegan) {
  HubTouches touches;
  touches.Began(100, 300);
  EXPECT_TRUE(touches.Dragging());
  EXPECT_TRUE(touches.Moved(350.5f));
  EXPECT_EQ(touches.ListY(), 718.5f);
  // The touch is 50 below its start, which would give 618, so the list is held at 668. The next
  // move to 340 still counts from the start of the drag: 668 + 40 = 708.
  EXPECT_TRUE(touches.Moved(250));
  EXPECT_EQ(touches.ListY(), 668.0f);
  EXPECT_TRUE(touches.Moved(340));
  EXPECT_EQ(touches.ListY(), 708.0f);
  touches.Ended();
  EXPECT_FALSE(touches.Moved(390));
  EXPECT_EQ(touches.ListY(), 708.0f);

  // The second drag starts from the truncated position.
  touches.Began(100, 200);
  // 708 + 800 is far past the top, so the list snaps to 1165.
  touches.Moved(1000);
  EXPECT_EQ(touches.ListY(), 1165.0f);

  touches.Reset();
  EXPECT_EQ(touches.ListY(), 668.0f);
  EXPECT_FALSE(touches.Dragging());
}

TEST(HubTouches, ATouchOutsideTheListDoesNotDrag) {
  HubTouches touches;
  // This point is on the shop button, so the touch belongs to that button and later moves leave
  // the list alone.
  touches.Began(200, 90);
  EXPECT_FALSE(touches.Moved(300));
  EXPECT_EQ(touches.ListY(), 668.0f);
}

}  // namespace
}  // namespace dd
