#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/design_size.h"
#include "platform/engine/geometry.h"
#include "platform/engine/renderer.h"

namespace dd {

class Scene;
class TextureCache;

enum class TouchPhase { kBegan, kMoved, kEnded, kCancelled };

// Runs the scene on screen: one Step per frame (timers, actions, per-frame updates, then any
// scene replacement asked for during the step), drawing on request, touches in design points.
// The backends (window and headless) drive it; nothing in here reads a clock.
//
// The public operations below are what the backends and the game rely on. The engine may add
// more; it does not change these.
class Director {
 public:
  Director();
  ~Director();
  Director(const Director&) = delete;
  Director& operator=(const Director&) = delete;

  // 320 × 480: the design area, whatever the window.
  Size DesignSize() const { return kDesignSize; }

  void SetGraphicsSource(GraphicsSource* source);
  GraphicsSource* Graphics() const;
  // Pictures by file name, loaded through the graphics source.
  TextureCache& Textures();

  void RunWithScene(std::shared_ptr<Scene> scene);
  // Takes effect between frames; touches are off until the fade has finished.
  void ReplaceScene(std::shared_ptr<Scene> scene, float fadeSeconds);

  // Advances the world by dt seconds (one frame). Does nothing while paused.
  void Step(float dt);
  // Draws the current frame (BeginFrame, the quads in design points, EndFrame); never changes
  // state. During a fade the old scene darkens to black over the first half and the new one
  // comes out of black over the second half.
  void Draw(Renderer& renderer) const;
  // The single touch, at a design point (origin bottom left).
  void Touch(TouchPhase phase, Vec2 designPoint);

  // Whether the picture Draw would give now differs from the one it gave last: a node on the
  // running scene changed how it looks, a node came or went, the scene changed, a fade is
  // under way or a touch came; true before the first Draw. A property set to the value it
  // had is no change. A backend that shows its last frame until told otherwise draws only
  // when this says so.
  bool NeedsRedraw() const;
  // How long the game may go without a step and miss nothing: 0 while an action, a per-frame
  // update, a fade or a scene change is under way; otherwise the seconds until the soonest
  // timer is due; kNoDeadline when nothing at all waits to happen.
  double IdleSeconds() const;
  static constexpr double kNoDeadline = 1e30;

  // The frame loop stops in the background and resumes in the foreground.
  void Pause();
  void Resume();
  bool Paused() const;

  // Runs at the end of every step, after any scene change: for what the game puts over whichever
  // screen is running.
  void SetAfterStep(std::function<void()> hook);

  // The scene on screen; during a fade, the one being faded in.
  Scene* RunningScene() const;
  bool InTransition() const;
  long FrameCount() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace dd
