/*
 * Checks the room's touch geometry and press logic as plain functions and a small class, with no
 * engine or scene. The slot tests map treasure numbers to places, tags and rectangles and map
 * points back to treasures. The touch tests follow a press from Began, which records the buttons
 * hit, to Ended, which returns and forgets them.
 */
#include "treasure_room/room_touches.h"

#include <gtest/gtest.h>

#include <vector>

namespace dd {
namespace {

// place and rect use different scales: a column is 105 apart in place and 70 in rect, a row 105
// and 63. Treasure 8 is in the third column, second row: place 78 + 210, 372 - 105 and rect 25 +
// 140, 202 - 63.
struct SlotCase {
  int treasure;
  BoardPoint place;
  Rect rect;
};

// Treasures count down each of the four columns.
constexpr SlotCase kSlots[] = {
    {1, {78, 372}, {25, 202, 59, 50}},    {2, {78, 267}, {25, 139, 59, 50}},
    {3, {78, 162}, {25, 76, 59, 50}},     {4, {183, 372}, {95, 202, 59, 50}},
    {6, {183, 162}, {95, 76, 59, 50}},    {8, {288, 267}, {165, 139, 59, 50}},
    {10, {393, 372}, {235, 202, 59, 50}}, {12, {393, 162}, {235, 76, 59, 50}},
};

TEST(RoomSlots, EachTreasureHasItsPlaceTagAndTouchRectangle) {
  for (const SlotCase& c : kSlots) {
    SCOPED_TRACE(c.treasure);
    EXPECT_FLOAT_EQ(SlotPlace(c.treasure).x, c.place.x);
    EXPECT_FLOAT_EQ(SlotPlace(c.treasure).y, c.place.y);
    const Rect r = SlotTouchRect(c.treasure);
    EXPECT_FLOAT_EQ(r.x, c.rect.x);
    EXPECT_FLOAT_EQ(r.y, c.rect.y);
    EXPECT_FLOAT_EQ(r.width, c.rect.width);
    EXPECT_FLOAT_EQ(r.height, c.rect.height);
    EXPECT_EQ(SlotTag(c.treasure), 9 + c.treasure);
    // Both corners of the rectangle belong to the slot.
    EXPECT_EQ(SlotAt(c.rect.x, c.rect.y), c.treasure);
    EXPECT_EQ(SlotAt(c.rect.x + 59, c.rect.y + 50), c.treasure);
  }
}

// Several points miss by a single unit: slot 1 spans x 25 to 84 and y 202 to 252, so 24, 85 and
// 253 fall outside.
TEST(RoomSlots, GapsBetweenSlotsBelongToNone) {
  for (auto [x, y] : std::vector<std::pair<float, float>>{
           {24, 220}, {85, 220}, {90, 130}, {295, 100}, {50, 253}, {50, 75}, {160, 300}}) {
    EXPECT_EQ(SlotAt(x, y), 0) << x << "," << y;
  }
}

struct PressCase {
  const char* what;
  float x, y;
  std::vector<RoomButton> pressed;
};

TEST(RoomTouches, APressRaisesTheButtonsUnderItAndTheReleaseHandsThemOver) {
  const std::vector<PressCase> cases = {
      {"back", 20, 460, {RoomButton::kBack}},   {"back's far corner", 45, 488, {RoomButton::kBack}},
      {"start", 220, 20, {RoomButton::kStart}}, {"bag", 40, 20, {RoomButton::kBag}},
      {"between bag and start", 100, 20, {}},   {"a slot", 50, 220, {}},
  };
  for (const PressCase& c : cases) {
    SCOPED_TRACE(c.what);
    RoomTouches touches;
    EXPECT_EQ(touches.Began(c.x, c.y), c.pressed);
    for (RoomButton b : c.pressed) EXPECT_TRUE(touches.Pressed(b));
    EXPECT_EQ(touches.Ended(), c.pressed);
    // A second release without a new press must not fire the button again.
    EXPECT_TRUE(touches.Ended().empty());
  }
}

TEST(RoomTouches, ANewTouchForgetsAnEarlierPress) {
  RoomTouches touches;
  touches.Began(20, 460);
  touches.Began(50, 220);  // the first touch's end was never seen
  EXPECT_FALSE(touches.Pressed(RoomButton::kBack));
  EXPECT_TRUE(touches.Ended().empty());
}

}  // namespace
}  // namespace dd
