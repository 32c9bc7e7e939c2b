/*
 * Checks how SDL mouse, finger, window and app events become one touch at a time and one notice
 * per trip to the background or back. Small builders make the raw events, Feed runs a list of them
 * through one TouchInput and collects what comes out, and ExpectPhases compares the phases in
 * order. Both translators keep state between events, so the order within a list matters and each
 * test builds its own translator. Expected points lie in a design area of 320 by 480 with y
 * growing upwards, while SDL's y grows downwards.
 */
#include "platform/sdl/touch_input.h"

#include <gtest/gtest.h>

#include <vector>

namespace dd {
namespace {

// At this size a design point is 1.5 pixels both ways, so pixel (240, 360) is design point (160,
// 240).
constexpr int kW = 480;
constexpr int kH = 720;

// Motion and button events are different members of the SDL_Event union, so the position must go
// into the one that matches the type. The default which of 0 differs from SDL_TOUCH_MOUSEID, so
// the event counts as a real mouse.
SDL_Event Mouse(Uint32 type, int x, int y, Uint32 which = 0, Uint8 button = SDL_BUTTON_LEFT) {
  SDL_Event e{};
  e.type = type;
  if (type == SDL_MOUSEMOTION) {
    e.motion.which = which;
    e.motion.x = x;
    e.motion.y = y;
  } else {
    e.button.which = which;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
  }
  return e;
}

// SDL gives finger positions as fractions of the window, 0 to 1, with y measured from the top.
SDL_Event Finger(Uint32 type, float x, float y, SDL_FingerID finger = 7, SDL_TouchID touch = 1) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.touchId = touch;
  e.tfinger.fingerId = finger;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

struct Seen {
  TouchPhase phase;
  float x, y;
};

// An event that yields no touch leaves no entry, so a dropped event shows as a shorter list. The
// input is taken by reference, so a later call carries on with the touch an earlier one began.
std::vector<Seen> Feed(TouchInput& input, const std::vector<SDL_Event>& events) {
  std::vector<Seen> seen;
  for (const SDL_Event& e : events) {
    if (auto t = input.Translate(e, kW, kH)) seen.push_back({t->phase, t->point.x, t->point.y});
  }
  return seen;
}

void ExpectPhases(const std::vector<Seen>& seen, const std::vector<TouchPhase>& phases) {
  // The fatal check ends this helper before the loop can index past a shorter list.
  ASSERT_EQ(seen.size(), phases.size());
  for (std::size_t i = 0; i < phases.size(); ++i) EXPECT_EQ(seen[i].phase, phases[i]) << i;
}

TEST(TouchInput, AMousePressIsOneTouchInDesignPoints) {
  TouchInput input;
  const auto seen =
      Feed(input, {Mouse(SDL_MOUSEMOTION, 10, 10),  // hovering is no touch
                   Mouse(SDL_MOUSEBUTTONDOWN, 240, 360), Mouse(SDL_MOUSEMOTION, 480, 0),
                   Mouse(SDL_MOUSEBUTTONUP, 0, 720), Mouse(SDL_MOUSEMOTION, 20, 20)});
  ExpectPhases(seen, {TouchPhase::kBegan, TouchPhase::kMoved, TouchPhase::kEnded});
  EXPECT_FLOAT_EQ(seen[0].x, 160);
  EXPECT_FLOAT_EQ(seen[0].y, 240);
  EXPECT_FLOAT_EQ(seen[1].x, 320);
  // Pixel row 0 is the top of the window and so the top of the design area: (1 - 0 / 720) * 480 =
  // 480.
  EXPECT_FLOAT_EQ(seen[1].y, 480);
  EXPECT_FLOAT_EQ(seen[2].x, 0);
  EXPECT_FLOAT_EQ(seen[2].y, 0);
}

TEST(TouchInput, SyntheticCopiesOfAFingerOrTheMouseAreDropped) {
  TouchInput input;
  // SDL reports a finger also as a mouse with which == SDL_TOUCH_MOUSEID, and may report the
  // mouse as a finger of SDL_MOUSE_TOUCHID: each press must reach the game once.
  const auto seen = Feed(
      input,
      {Finger(SDL_FINGERDOWN, 0.5f, 0.5f), Mouse(SDL_MOUSEBUTTONDOWN, 240, 360, SDL_TOUCH_MOUSEID),
       Finger(SDL_FINGERMOTION, 0.25f, 0.5f), Mouse(SDL_MOUSEMOTION, 120, 360, SDL_TOUCH_MOUSEID),
       Finger(SDL_FINGERUP, 0.25f, 0.5f), Mouse(SDL_MOUSEBUTTONUP, 120, 360, SDL_TOUCH_MOUSEID),
       Mouse(SDL_MOUSEBUTTONDOWN, 48, 72), Finger(SDL_FINGERDOWN, 0.1f, 0.1f, 0, SDL_MOUSE_TOUCHID),
       Finger(SDL_FINGERUP, 0.1f, 0.1f, 0, SDL_MOUSE_TOUCHID), Mouse(SDL_MOUSEBUTTONUP, 48, 72)});
  // Five of the ten events survive: the finger's three and the real mouse's two.
  ExpectPhases(seen, {TouchPhase::kBegan, TouchPhase::kMoved, TouchPhase::kEnded,
                      TouchPhase::kBegan, TouchPhase::kEnded});
  EXPECT_FLOAT_EQ(seen[1].x, 80);
  EXPECT_FLOAT_EQ(seen[3].x, 32);
  // Row 72 of 720 is a tenth of the way down, so 480 - 48 = 432.
  EXPECT_FLOAT_EQ(seen[3].y, 432);
}

TEST(TouchInput, OnlyTheFirstFingerOrButtonIsTheTouch) {
  TouchInput input;
  const auto seen =
      Feed(input,
           {Finger(SDL_FINGERDOWN, 0.5f, 0.5f, 1), Finger(SDL_FINGERDOWN, 0.9f, 0.9f, 2),
            Mouse(SDL_MOUSEBUTTONDOWN, 1, 1), Finger(SDL_FINGERMOTION, 0.8f, 0.8f, 2),
            Finger(SDL_FINGERUP, 0.9f, 0.9f, 2), Finger(SDL_FINGERUP, 0.5f, 0.5f, 1),
            Mouse(SDL_MOUSEBUTTONUP, 1, 1), Mouse(SDL_MOUSEBUTTONDOWN, 5, 5, 0, SDL_BUTTON_RIGHT)});
  // Finger 1 holds the touch until its own release, so finger 2 and the left button are ignored
  // meanwhile, as is that button's later release. The right button begins nothing even when no
  // touch is held.
  ExpectPhases(seen, {TouchPhase::kBegan, TouchPhase::kEnded});
  EXPECT_FLOAT_EQ(seen[1].x, 160);
}

TEST(TouchInput, CancelEndsAHeldTouchOnlyOnce) {
  TouchInput input;
  EXPECT_FALSE(input.Cancel().has_value());
  Feed(input, {Mouse(SDL_MOUSEBUTTONDOWN, 240, 360)});
  const auto cancelled = input.Cancel();
  ASSERT_TRUE(cancelled.has_value());
  EXPECT_EQ(cancelled->phase, TouchPhase::kCancelled);
  // A cancel has no event of its own to take a position from, so it carries the touch's last one,
  // here that of the press.
  EXPECT_FLOAT_EQ(cancelled->point.x, 160);
  EXPECT_FALSE(input.Cancel().has_value());
  // The release that follows belongs to no touch any more.
  EXPECT_TRUE(Feed(input, {Mouse(SDL_MOUSEBUTTONUP, 240, 360)}).empty());
}

SDL_Event Window(Uint8 what) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = what;
  return e;
}

SDL_Event App(Uint32 type) {
  SDL_Event e{};
  e.type = type;
  return e;
}

TEST(TouchInput, AFullscreenOfAnotherShapeStretchesTheDesignAreaOverIt) {
  TouchInput input;
  std::vector<Seen> seen;
  for (const SDL_Event& e :
       {Mouse(SDL_MOUSEBUTTONDOWN, 100, 250), Mouse(SDL_MOUSEBUTTONUP, 900, 125),
        Finger(SDL_FINGERDOWN, 0.9f, 0.5f), Finger(SDL_FINGERUP, 0.9f, 0.5f)}) {
    if (auto t = input.Translate(e, 1000, 500)) seen.push_back({t->phase, t->point.x, t->point.y});
  }
  ExpectPhases(seen,
               {TouchPhase::kBegan, TouchPhase::kEnded, TouchPhase::kBegan, TouchPhase::kEnded});
  // Each axis is scaled by itself: x is 100 / 1000 * 320 = 32 and y is (1 - 250 / 500) * 480 =
  // 240.
  EXPECT_NEAR(seen[0].x, 32.0f, 1e-3);
  EXPECT_NEAR(seen[0].y, 240.0f, 1e-3);
  EXPECT_NEAR(seen[1].x, 288.0f, 1e-3);
  EXPECT_NEAR(seen[1].y, 360.0f, 1e-3);
  EXPECT_NEAR(seen[2].x, 288.0f, 1e-3);
}

TEST(LifecycleInput, EachTripToTheBackgroundIsReportedOnce) {
  LifecycleInput input;
  std::vector<Lifecycle> seen;
  for (const SDL_Event& e : {Window(SDL_WINDOWEVENT_RESTORED),  // un-maximising is not coming back
                             Window(SDL_WINDOWEVENT_MINIMIZED), App(SDL_APP_WILLENTERBACKGROUND),
                             App(SDL_APP_DIDENTERBACKGROUND), App(SDL_APP_WILLENTERFOREGROUND),
                             App(SDL_APP_DIDENTERFOREGROUND), Window(SDL_WINDOWEVENT_RESTORED),
                             Window(SDL_WINDOWEVENT_MINIMIZED), Window(SDL_WINDOWEVENT_RESTORED)}) {
    if (auto l = input.Translate(e)) seen.push_back(*l);
  }
  // Minimising already reports the first trip, so the app's own background events add nothing, and
  // the window's restore adds nothing after the app's return. The second trip is made of window
  // events alone.
  EXPECT_EQ(seen, (std::vector<Lifecycle>{Lifecycle::kBackground, Lifecycle::kForeground,
                                          Lifecycle::kBackground, Lifecycle::kForeground}));
  EXPECT_FALSE(input.InBackground());
}

}  // namespace
}  // namespace dd
