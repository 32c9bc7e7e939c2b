/*
 * Gives layers their default behaviour, which screens override: design-area size, touches claimed
 * once enabled, and no key buttons. LayerColor adds a plain coloured box.
 */
#include "platform/engine/layer.h"

#include "platform/engine/design_size.h"
#include "platform/engine/sprite.h"

namespace dd {

Layer::Layer() {
  SetContentSize(kDesignSize);
}

std::shared_ptr<Layer> Layer::Create() {
  return MakePooled<Layer>();
}

// With touches on, a layer that doesn't override this claims every touch offered to it, keeping it
// from the layers behind.
bool Layer::TouchBegan(Vec2) {
  return true;
}
void Layer::TouchMoved(Vec2) {}
void Layer::TouchEnded(Vec2) {}
void Layer::TouchCancelled(Vec2 point) {
  // A virtual call, so a subclass's own release handling runs.
  TouchEnded(point);
}

KeyTarget Layer::KeyTargetFor(Key) const {
  return std::nullopt;
}

LayerColor::LayerColor() = default;

std::shared_ptr<LayerColor> LayerColor::Create(Color4B color) {
  return Create(color, kDesignSize.width, kDesignSize.height);
}

std::shared_ptr<LayerColor> LayerColor::Create(Color4B color, float width, float height) {
  auto layer = MakePooled<LayerColor>();
  layer->SetColor({color.r, color.g, color.b});
  // Alpha is kept as the node's opacity; DrawColor joins the two again when drawing.
  layer->SetOpacity(color.a);
  layer->SetContentSize({width, height});
  return layer;
}

void LayerColor::Draw(Renderer& renderer, const AffineTransform& world) const {
  const Size s = ContentSize();
  DrawTexturedQuad(renderer, world, nullptr, {}, {0, 0, s.width, s.height}, false, false,
                   DrawColor(), Blend());
}

}  // namespace dd
