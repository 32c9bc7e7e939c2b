#pragma once

#include <memory>

#include "platform/engine/layer.h"

namespace dd {

class Scene;
class Sprite;

// The title screen: the first scene of the game.
class LoadingLayer : public Layer {
 public:
  static std::shared_ptr<Scene> scene();
  static std::shared_ptr<LoadingLayer> create();
  bool Init();

  bool TouchBegan(Vec2 point) override;
  void TouchEnded(Vec2 point) override;
  // Where a key's touch lands on this screen: its key table.
  KeyTarget KeyTargetFor(Key key) const override;

  bool BannerTouched() const { return bannerTouched; }

 private:
  void InitImages();

  bool bannerTouched = false;
  Size winSize;
};

}  // namespace dd
