#pragma once

#include <memory>

#include "platform/engine/key.h"
#include "platform/engine/node.h"

namespace dd {

// A full-screen node that can take the single touch. While its touches are on, the director
// offers it each touch that no menu claimed, front-most layer first; returning true from
// TouchBegan claims the touch, and then the moves and the end come here. A layer whose touches
// are turned off meanwhile gets no further phase of that touch.
class Layer : public Node {
 public:
  Layer();
  static std::shared_ptr<Layer> Create();

  bool TouchEnabled() const { return touchEnabled_; }
  void SetTouchEnabled(bool enabled) { touchEnabled_ = enabled; }

  // Points in design space (320 × 480, origin bottom left).
  virtual bool TouchBegan(Vec2 point);
  virtual void TouchMoved(Vec2 point);
  virtual void TouchEnded(Vec2 point);
  // The system took the touch away (the game went to the background mid-press, a browser took
  // the finger). By default it ends like a release at the touch's last point, so a screen that
  // acts on its buttons in TouchEnded never keeps one held down; a menu, unlike a layer, drops
  // its pressed button without firing it.
  virtual void TouchCancelled(Vec2 point);

  // Where the key's touch lands on this screen now (its key table); by default a layer has no
  // button a key stands for.
  virtual KeyTarget KeyTargetFor(Key key) const;

 private:
  bool touchEnabled_ = false;
};

// A layer that fills its content box with one colour.
class LayerColor : public Layer {
 public:
  LayerColor();
  static std::shared_ptr<LayerColor> Create(Color4B color);
  static std::shared_ptr<LayerColor> Create(Color4B color, float width, float height);

  void Draw(Renderer& renderer, const AffineTransform& world) const override;
};

}  // namespace dd
