#pragma once

#include <memory>

#include "platform/engine/director.h"
#include "platform/engine/node.h"

namespace dd {

// Routes the single touch within one scene: menus first, front-most first (the one drawn last),
// then the layers whose touches are on, front-most first. Whoever takes the beginning gets the
// moves and the end, as long as it still hangs on the scene and still takes touches.
class TouchDispatcher {
 public:
  void Dispatch(Node* scene, TouchPhase phase, Vec2 point);
  // Forgets the current touch without telling its taker (a scene change).
  void Drop() { claimant_.reset(); }
  bool Claimed() const { return !claimant_.expired(); }

 private:
  void Begin(Node* scene, Vec2 point);
  std::weak_ptr<Node> claimant_;
};

}  // namespace dd
