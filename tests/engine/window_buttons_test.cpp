/*
 * Checks hit testing and press tracking for a table of rectangular window buttons. A press marks
 * the buttons under a point, a release reports the marked ones and forgets them, and a wrapper
 * applies this to the touches of one screen. The tests share one small table whose rectangles
 * touch and overlap, so a single point can hit several buttons.
 */
#include "platform/engine/window_buttons.h"

#include <gtest/gtest.h>

#include <vector>

namespace dd {
namespace {

enum class Pad { kLeft, kRight, kWide };

// Left and right touch edge to edge at x = 10; the wide one lies under both.
const std::vector<WindowButton<Pad>> kPads = {
    {Pad::kLeft, {0, 0, 10, 10}, 7, true},
    {Pad::kRight, {10, 0, 10, 10}, 8, false},
    {Pad::kWide, {0, 5, 20, 20}, 9, true},
};

TEST(WindowButtons, APressTakesEveryButtonUnderThePointInTableOrder) {
  struct Case {
    float x, y;
    std::vector<Pad> pressed;
  };
  // The wide pad covers y 5 to 25, so (5, 25) shows that the far edge still counts, while x = 21
  // is one past the right end at 20.
  const Case cases[] = {
      {2, 2, {Pad::kLeft}},
      {10, 2, {Pad::kLeft, Pad::kRight}},  // a shared edge belongs to both
      {15, 8, {Pad::kRight, Pad::kWide}},
      {5, 25, {Pad::kWide}},
      {21, 2, {}},
  };
  for (const Case& c : cases) {
    PressedButtons<Pad> presses;
    EXPECT_EQ(presses.PressAt(kPads, c.x, c.y), c.pressed) << c.x << "," << c.y;
    for (Pad pad : c.pressed) EXPECT_TRUE(presses.Pressed(pad));
    EXPECT_EQ(presses.Release(kPads), c.pressed) << c.x << "," << c.y;
  }
}

TEST(WindowButtons, PressesAddUpUntilTheReleaseOrAClear) {
  PressedButtons<Pad> presses;
  presses.PressAt(kPads, 5, 25);
  presses.PressAt(kPads, 2, 2);
  // Wide was pressed first, but the release reports in table order, so left comes first.
  EXPECT_EQ(presses.Release(kPads), (std::vector<Pad>{Pad::kLeft, Pad::kWide}));
  EXPECT_FALSE(presses.Pressed(Pad::kLeft));
  EXPECT_TRUE(presses.Release(kPads).empty());

  presses.PressAt(kPads, 2, 2);
  presses.Clear();
  EXPECT_FALSE(presses.Pressed(Pad::kLeft));
  EXPECT_TRUE(presses.Release(kPads).empty());
}

// The touch tracker takes its table as a function in a template argument, hence this wrapper
// around kPads.
const std::vector<WindowButton<Pad>>& Pads() {
  return kPads;
}

TEST(WindowButtons, EveryTouchOfAScreenStartsAfresh) {
  WindowButtonTouches<Pad, Pads> touches;
  EXPECT_EQ(touches.Began(2, 2), std::vector<Pad>{Pad::kLeft});
  // A second start without an end, as when a touch is lost: only the new buttons stay pressed.
  EXPECT_EQ(touches.Began(15, 2), std::vector<Pad>{Pad::kRight});
  EXPECT_FALSE(touches.Pressed(Pad::kLeft));
  EXPECT_TRUE(touches.Pressed(Pad::kRight));
  EXPECT_EQ(touches.Ended(), std::vector<Pad>{Pad::kRight});
  EXPECT_FALSE(touches.Pressed(Pad::kRight));
  EXPECT_TRUE(touches.Ended().empty());
}

TEST(WindowButtons, ALookUpFindsTheEntryOrFallsBackToTheFirst) {
  EXPECT_EQ(WindowButtonFor(kPads, Pad::kRight).tag, 8);
  EXPECT_FALSE(WindowButtonFor(kPads, Pad::kRight).clickSound);
  // This table has no left pad, so the look-up must return its first entry, the one with tag 9.
  const std::vector<WindowButton<Pad>> onlyWide = {kPads[2]};
  EXPECT_EQ(WindowButtonFor(onlyWide, Pad::kLeft).tag, 9);
}

}  // namespace
}  // namespace dd
