/*
 * Plays scripts of pointer events into a SingleTouch, which turns the mouse and several fingers
 * into one touch at a time. Each script is a list of steps; Apply sends a step to the matching
 * method, and the test compares the reported change and the held state. The order of steps
 * matters, because whether an event counts depends on which pointer began the touch.
 */
#include "platform/input/single_touch.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace dd {
namespace {

using S = SingleTouch::Source;

// kCancelHeld ends whatever touch is held, while kCancel names a pointer and ends the touch only
// if that pointer owns it.
enum class Op { kDown, kMove, kUp, kCancelHeld, kCancel };

struct Step {
  Op op;
  S source;
  SingleTouch::Id id;
  Vec2 point;  // where the pointer is; for a cancel, where the touch is expected to end
  // Empty means the event must be ignored and report no change.
  std::optional<TouchPhase> seen;
  // An ignored event leaves this as it was: true while another pointer holds the touch, false when
  // none does.
  bool heldAfter;
};

struct Case {
  const char* name;
  std::vector<Step> steps;
};

// The source and id of a kCancelHeld step are not used, and the point of either cancel is only
// compared by the test, not passed on.
std::optional<TouchChange> Apply(SingleTouch& touch, const Step& step) {
  switch (step.op) {
    case Op::kDown:
      return touch.Down(step.source, step.id, step.point);
    case Op::kMove:
      return touch.Move(step.source, step.id, step.point);
    case Op::kUp:
      return touch.Up(step.source, step.id, step.point);
    case Op::kCancelHeld:
      return touch.Cancel();
    case Op::kCancel:
      return touch.Cancel(step.source, step.id);
  }
  // Reached only by a value outside the enum, as the switch returns for each named one.
  return std::nullopt;
}

constexpr Vec2 kA{10, 20};
constexpr Vec2 kB{30, 40};
// The mouse's id equals finger {0, 0}, so the source has to be compared along with the id.
constexpr SingleTouch::Id kMouse{};
// Device first, then finger: {1, 7} and {2, 7} are different fingers.
constexpr SingleTouch::Id kFinger7{0, 7};
constexpr std::optional<TouchPhase> kNone;
constexpr auto kBegan = TouchPhase::kBegan;
constexpr auto kMoved = TouchPhase::kMoved;
constexpr auto kEnded = TouchPhase::kEnded;
constexpr auto kCancelled = TouchPhase::kCancelled;

TEST(SingleTouch, OneFingerOrTheMouseAtATime) {
  const Case cases[] = {
      {"a second finger and the mouse copy of the first are ignored",
       {{Op::kDown, S::kFinger, kFinger7, kA, kBegan, true},
        {Op::kDown, S::kFinger, {0, 8}, kB, kNone, true},
        {Op::kDown, S::kMouse, kMouse, kB, kNone, true},
        {Op::kMove, S::kFinger, {0, 8}, kB, kNone, true},
        {Op::kUp, S::kMouse, kMouse, kB, kNone, true},
        {Op::kMove, S::kFinger, kFinger7, kB, kMoved, true},
        {Op::kUp, S::kFinger, kFinger7, kB, kEnded, false},
        {Op::kMove, S::kMouse, kMouse, kA, kNone, false}}},
      {"the same number on another device is another finger",
       {{Op::kDown, S::kFinger, {1, 7}, kA, kBegan, true},
        {Op::kMove, S::kFinger, {2, 7}, kB, kNone, true},
        {Op::kUp, S::kFinger, {2, 7}, kB, kNone, true},
        {Op::kUp, S::kFinger, {1, 7}, kA, kEnded, false}}},
      {"a finger numbered as the mouse is not the mouse",
       {{Op::kDown, S::kMouse, kMouse, kA, kBegan, true},
        {Op::kUp, S::kFinger, {0, 0}, kB, kNone, true},
        {Op::kUp, S::kMouse, kMouse, kB, kEnded, false}}},
      {"once the touch is over any pointer may begin the next",
       {{Op::kDown, S::kMouse, kMouse, kA, kBegan, true},
        {Op::kUp, S::kMouse, kMouse, kA, kEnded, false},
        {Op::kDown, S::kFinger, {0, 8}, kB, kBegan, true}}},
      {"cancelling the held touch ends it at its last point, once",
       {{Op::kCancelHeld, S::kMouse, kMouse, {}, kNone, false},
        {Op::kDown, S::kMouse, kMouse, {1, 2}, kBegan, true},
        {Op::kMove, S::kMouse, kMouse, {5, 6}, kMoved, true},
        {Op::kCancelHeld, S::kMouse, kMouse, {5, 6}, kCancelled, false},
        {Op::kCancelHeld, S::kMouse, kMouse, {}, kNone, false},
        {Op::kUp, S::kMouse, kMouse, {5, 6}, kNone, false},
        {Op::kDown, S::kFinger, {0, 3}, {0, 0}, kBegan, true}}},
      {"a pointer taken away cancels the touch only if it is the touch",
       {{Op::kDown, S::kMouse, kMouse, {1, 2}, kBegan, true},
        {Op::kMove, S::kMouse, kMouse, {5, 6}, kMoved, true},
        {Op::kCancel, S::kFinger, {0, 0}, {}, kNone, true},
        {Op::kCancel, S::kMouse, kMouse, {5, 6}, kCancelled, false},
        {Op::kCancel, S::kMouse, kMouse, {}, kNone, false}}},
  };
  for (const Case& c : cases) {
    // A new object for each script, so no touch is carried over from the one before.
    SingleTouch touch;
    for (std::size_t i = 0; i < c.steps.size(); ++i) {
      const Step& step = c.steps[i];
      const std::optional<TouchChange> change = Apply(touch, step);
      SCOPED_TRACE(::testing::Message() << c.name << ", step " << i);
      // Must be an ASSERT: the lines below read step.seen and need it to hold a value.
      ASSERT_EQ(change.has_value(), step.seen.has_value());
      if (change) {
        EXPECT_EQ(change->phase, *step.seen);
        // For a cancel this is the last point the touch had. Down at (1, 2), a move to (5, 6) and
        // a cancel must report (5, 6).
        EXPECT_FLOAT_EQ(change->point.x, step.point.x);
        EXPECT_FLOAT_EQ(change->point.y, step.point.y);
      }
      EXPECT_EQ(touch.Held(), step.heldAfter);
    }
  }
}

}  // namespace
}  // namespace dd
