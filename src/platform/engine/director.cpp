#include "platform/engine/director.h"

#include <algorithm>

#include "platform/engine/frame_clock.h"
#include "platform/engine/scene.h"
#include "platform/engine/texture_cache.h"
#include "platform/engine/touch_dispatch.h"
#include "platform/engine/visible_change.h"
#include "platform/log.h"
#include "platform/services.h"

namespace dd {

struct Director::Impl {
  GraphicsSource* graphics = nullptr;
  TextureCache textures;
  std::shared_ptr<Scene> running;
  // The scene fading out, kept only while the fade lasts.
  std::shared_ptr<Scene> outgoing;
  double fadeDuration = 0.0;
  double fadeElapsed = 0.0;
  std::shared_ptr<Scene> pending;
  float pendingFade = 0.0f;
  bool paused = false;
  long frames = 0;
  TouchDispatcher touches;
  std::vector<NodePtr> stepList;
  std::function<void()> afterStep;
  bool drawnOnce = false;
  unsigned long drawnAt = 0;  // the visible change count of the last Draw

  // Only nodes with something to step, in tree order, passing over subtrees with nothing to
  // step at all: whatever a node is given during the step waits for the next frame anyway.
  void Collect(const NodePtr& node) {
    if (node->HasWorkToStep()) stepList.push_back(node);
    for (const auto& c : node->Children()) {
      if (c->NodesWithWorkBelow() > 0) Collect(c);
    }
  }

  void Retire(std::shared_ptr<Scene> scene) {
    if (!scene) return;
    if (scene->IsRunning()) scene->OnExit();
    scene->Cleanup();
    DeferRelease(std::move(scene));
  }

  void FinishFade() {
    MarkVisibleChange();
    Retire(std::move(outgoing));
    outgoing.reset();
    fadeDuration = fadeElapsed = 0.0;
  }

  void ApplyPending() {
    if (!pending) return;
    if (pending == running) {
      pending.reset();
      return;
    }
    // A second change before the first finished fading: the first one is over at once.
    if (outgoing) FinishFade();
    touches.Drop();
    MarkVisibleChange();
    std::shared_ptr<Scene> old = std::move(running);
    running = std::move(pending);
    pending.reset();
    if (old && pendingFade > 0.0f) {
      old->OnExit();
      outgoing = std::move(old);
      fadeDuration = pendingFade;
      fadeElapsed = 0.0;
    } else {
      Retire(std::move(old));
    }
    if (!running->IsRunning()) running->OnEnter();
  }
};

Director::Director() : impl_(std::make_unique<Impl>()) {}

Director::~Director() {
  if (Platform().director == this) Platform().director = nullptr;
  if (impl_->running && impl_->running->IsRunning()) impl_->running->OnExit();
  impl_->running.reset();
  impl_->outgoing.reset();
  impl_->pending.reset();
  ReleaseDeferredNodes();
}

void Director::SetGraphicsSource(GraphicsSource* source) {
  impl_->graphics = source;
  impl_->textures.SetSource(source);
}

GraphicsSource* Director::Graphics() const {
  return impl_->graphics;
}

TextureCache& Director::Textures() {
  return impl_->textures;
}

void Director::RunWithScene(std::shared_ptr<Scene> scene) {
  if (!scene) {
    LogWarning("RunWithScene: no scene");
    return;
  }
  impl_->pending = std::move(scene);
  impl_->pendingFade = 0.0f;
  impl_->ApplyPending();
  ReleaseDeferredNodes();
}

void Director::ReplaceScene(std::shared_ptr<Scene> scene, float fadeSeconds) {
  if (!scene) {
    LogWarning("ReplaceScene: no scene");
    return;
  }
  impl_->pending = std::move(scene);
  impl_->pendingFade = std::max(0.0f, fadeSeconds);
}

void Director::Step(float dt) {
  Impl& d = *impl_;
  if (d.paused) return;
  AdvanceEngineFrame();
  ++d.frames;
  if (d.outgoing) {
    d.fadeElapsed += dt;
    MarkVisibleChange();
  }
  if (d.running) {
    // Held for the whole step, so nothing a call-back removes is freed under it.
    d.stepList.clear();
    if (d.running->NodesWithWorkBelow() > 0) d.Collect(d.running);
    for (const auto& n : d.stepList) n->StepTimers(dt);
    for (const auto& n : d.stepList) n->StepActions(dt);
    for (const auto& n : d.stepList) n->StepUpdate(dt);
  }
  d.ApplyPending();
  if (d.outgoing && d.fadeElapsed >= d.fadeDuration - kTimeEpsilon) d.FinishFade();
  d.stepList.clear();
  if (d.afterStep) d.afterStep();
  ReleaseDeferredNodes();
}

void Director::SetAfterStep(std::function<void()> hook) {
  impl_->afterStep = std::move(hook);
}

void Director::Draw(Renderer& renderer) const {
  impl_->drawnOnce = true;
  impl_->drawnAt = VisibleChangeCount();
  const Impl& d = *impl_;
  renderer.BeginFrame({0, 0, 0, 255});
  const AffineTransform identity;
  if (d.outgoing) {
    const double p = std::min(1.0, d.fadeElapsed / d.fadeDuration);
    const Scene* shown = p < 0.5 ? d.outgoing.get() : d.running.get();
    shown->Visit(renderer, identity);
    const double dark = p < 0.5 ? p * 2.0 : (1.0 - p) * 2.0;
    const Size s = DesignSize();
    Quad q;
    q.v[0] = {{0.0f, s.height}, {0.0f, 0.0f}};
    q.v[1] = {{0.0f, 0.0f}, {0.0f, 1.0f}};
    q.v[2] = {{s.width, s.height}, {1.0f, 0.0f}};
    q.v[3] = {{s.width, 0.0f}, {1.0f, 1.0f}};
    const auto alpha = static_cast<std::uint8_t>(std::clamp(dark, 0.0, 1.0) * 255.0 + 0.5);
    renderer.DrawQuad(nullptr, q, {0, 0, 0, alpha}, BlendFunc{});
  } else if (d.running) {
    d.running->Visit(renderer, identity);
  }
  renderer.EndFrame();
}

void Director::Touch(TouchPhase phase, Vec2 designPoint) {
  Impl& d = *impl_;
  if (d.paused || d.outgoing || !d.running) {
    d.touches.Drop();
    return;
  }
  // The screen is on its way out: it takes no new touch.
  if (d.pending && phase == TouchPhase::kBegan) return;
  // What a touch does shows in the next frame, whatever it touched.
  MarkVisibleChange();
  // Keep the scene alive even if a handler replaces it.
  std::shared_ptr<Scene> scene = d.running;
  d.touches.Dispatch(scene.get(), phase, designPoint);
  ReleaseDeferredNodes();
}

bool Director::NeedsRedraw() const {
  const Impl& d = *impl_;
  return !d.drawnOnce || d.drawnAt != VisibleChangeCount() || d.outgoing != nullptr;
}

double Director::IdleSeconds() const {
  const Impl& d = *impl_;
  if (d.paused) return kNoDeadline;
  if (d.outgoing || d.pending) return 0.0;
  return d.running ? d.running->IdleSeconds(kNoDeadline) : kNoDeadline;
}

void Director::Pause() {
  impl_->paused = true;
}
void Director::Resume() {
  impl_->paused = false;
}
bool Director::Paused() const {
  return impl_->paused;
}

Scene* Director::RunningScene() const {
  return impl_->running.get();
}
bool Director::InTransition() const {
  return impl_->outgoing != nullptr;
}
long Director::FrameCount() const {
  return impl_->frames;
}

}  // namespace dd
