/*
 * Steps a Director by hand, so game time moves only when a test asks for frames. Nested harnesses
 * must end in reverse order, as each puts back the director it found.
 */
#pragma once

// A director with fake pictures, installed as Platform().director for the test's lifetime.

#include "platform/engine/director.h"
#include "platform/engine/node.h"
#include "platform/services.h"
#include "support/fake_graphics.h"
#include "support/recording_renderer.h"

namespace dd::testing {

class EngineHarness {
 public:
  static constexpr float kFrame = 1.0f / 60.0f;

  EngineHarness() : previous_(Platform().director) {
    director.SetGraphicsSource(&graphics);
    Platform().director = &director;
  }
  ~EngineHarness() {
    Platform().director = previous_;
    // Runs while the director and graphics members still exist, since members are destroyed after
    // this body.
    ReleaseDeferredNodes();
  }
  EngineHarness(const EngineHarness&) = delete;
  EngineHarness& operator=(const EngineHarness&) = delete;

  void Frames(int n) {
    for (int i = 0; i < n; ++i) director.Step(kFrame);
  }
  // Whole frames covering the seconds, as the headless `wait` does.
  void Wait(double seconds) {
    // Rounds up to whole frames: 0.5 seconds gives 30, and 0 gives none. The small tolerance keeps
    // rounding error from adding a frame.
    int n = 0;
    while (n * static_cast<double>(kFrame) < seconds - 1e-9) ++n;
    Frames(n);
  }
  const std::vector<DrawnQuad>& Draw() {
    director.Draw(renderer);
    return renderer.quads;
  }
  void Tap(Vec2 p) {
    // The frame between press and release lets the scene run while the finger is down, so a tap
    // costs two frames.
    director.Touch(TouchPhase::kBegan, p);
    Frames(1);
    director.Touch(TouchPhase::kEnded, p);
    Frames(1);
  }

  FakeGraphics graphics;
  Director director;
  RecordingRenderer renderer;

 private:
  Director* previous_;
};

}  // namespace dd::testing
