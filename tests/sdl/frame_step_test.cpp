#include <gtest/gtest.h>

#include "platform/sdl/window_loop.h"

namespace dd {
namespace {

TEST(FrameStep, RealFrameTimesPassAndStallsAreHeldToOneStep) {
  const struct {
    double measured;
    float step;
  } cases[] = {
      {1.0 / 60.0, 1.0f / 60.0f},
      {0.025, 0.025f},  // a slow frame moves the game on by its real time
      {0.1, 0.1f},
      {2.5, 0.1f},  // a dragged window or a stall: no jump
      {0.0, 0.0f},
      {-0.01, 0.0f},  // a counter that went backwards
  };
  for (const auto& c : cases) EXPECT_FLOAT_EQ(FrameStep(c.measured), c.step) << c.measured;
}

}  // namespace
}  // namespace dd
