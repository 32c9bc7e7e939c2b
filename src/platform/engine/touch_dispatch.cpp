#include "platform/engine/touch_dispatch.h"

#include "platform/engine/layer.h"
#include "platform/engine/menu.h"

namespace dd {
namespace {

// Pooled: a touch begins several times a second while the player taps through a screen.
struct Takers {
  PooledVector<Menu*> menus;
  PooledVector<Layer*> layers;
};

// In drawing order, so the last of each list is the front-most. Menus in hidden subtrees take
// nothing; layers take touches whether shown or not.
void Collect(Node* node, bool shown, Takers& out) {
  shown = shown && node->Visible();
  const auto& children = node->Children();
  std::size_t i = 0;
  for (; i < children.size() && children[i]->ZOrder() < 0; ++i)
    Collect(children[i].get(), shown, out);
  if (auto* menu = dynamic_cast<Menu*>(node)) {
    if (shown && menu->TouchEnabled()) out.menus.push_back(menu);
  } else if (auto* layer = dynamic_cast<Layer*>(node)) {
    if (layer->TouchEnabled()) out.layers.push_back(layer);
  }
  for (; i < children.size(); ++i) Collect(children[i].get(), shown, out);
}

}  // namespace

void TouchDispatcher::Dispatch(Node* scene, TouchPhase phase, Vec2 point) {
  if (phase == TouchPhase::kBegan) {
    Begin(scene, point);
    return;
  }
  NodePtr taker = claimant_.lock();
  if (phase == TouchPhase::kEnded || phase == TouchPhase::kCancelled) claimant_.reset();
  if (!taker || !taker->IsRunning()) return;
  if (auto* menu = dynamic_cast<Menu*>(taker.get())) {
    if (phase == TouchPhase::kMoved) menu->TouchMoved(point);
    if (phase == TouchPhase::kEnded) menu->TouchEnded(point);
    if (phase == TouchPhase::kCancelled) menu->TouchCancelled();
    return;
  }
  auto* layer = dynamic_cast<Layer*>(taker.get());
  if (!layer || !layer->TouchEnabled()) return;
  if (phase == TouchPhase::kMoved) layer->TouchMoved(point);
  if (phase == TouchPhase::kEnded) layer->TouchEnded(point);
  if (phase == TouchPhase::kCancelled) layer->TouchCancelled(point);
}

void TouchDispatcher::Begin(Node* scene, Vec2 point) {
  // A beginning without an end before it: the old touch is over.
  if (NodePtr old = claimant_.lock()) {
    claimant_.reset();
    if (auto* menu = dynamic_cast<Menu*>(old.get())) menu->TouchCancelled();
  }
  Takers takers;
  Collect(scene, true, takers);
  // Keep every taker alive while the others are asked: a handler may remove nodes.
  NodeList held;
  for (Menu* m : takers.menus) held.push_back(m->shared_from_this());
  for (Layer* l : takers.layers) held.push_back(l->shared_from_this());
  for (auto it = takers.menus.rbegin(); it != takers.menus.rend(); ++it) {
    Menu* menu = *it;
    if (!menu->IsRunning() || !menu->TouchEnabled()) continue;
    if (menu->TouchBegan(point)) {
      claimant_ = menu->weak_from_this();
      return;
    }
  }
  for (auto it = takers.layers.rbegin(); it != takers.layers.rend(); ++it) {
    Layer* layer = *it;
    if (!layer->IsRunning() || !layer->TouchEnabled()) continue;
    if (layer->TouchBegan(point)) {
      claimant_ = layer->weak_from_this();
      return;
    }
  }
}

}  // namespace dd
