#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/action.h"
#include "platform/engine/sprite.h"

namespace dd {

// Frames shown one after another, each for the same delay.
struct Animation {
  PooledVector<SpriteFrame> frames;
  float delayPerFrame = 0.1f;
  // Put the sprite's picture back as it was when the animation stops.
  bool restoreOriginalFrame = false;

  // Cells of one texture (pixels, origin top left).
  static Animation FromCells(const TexturePtr& texture, const Rect* cells, std::size_t count,
                             float delay);
  static Animation FromCells(std::string_view file, const Rect* cells, std::size_t count,
                             float delay);
  static Animation FromCells(const TexturePtr& texture, const std::vector<Rect>& cells,
                             float delay);
  static Animation FromCells(std::string_view file, const std::vector<Rect>& cells, float delay);
};

// Runs an animation on a sprite (it does nothing on other nodes).
class Animate : public Action {
 public:
  explicit Animate(Animation animation);
  static std::shared_ptr<Animate> Create(Animation animation);
  void Start(Node* target) override;
  void Stop() override;
  void Update(float t) override;
  ActionPtr Clone() const override { return Create(animation_); }

 private:
  Animation animation_;
  SpriteFrame original_;
  int shown_ = -1;
};

}  // namespace dd
