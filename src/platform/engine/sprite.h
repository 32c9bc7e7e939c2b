#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/node.h"

namespace dd {

// A rectangle of a texture, in pixels with the origin at the top left of the image.
struct SpriteFrame {
  TexturePtr texture;
  Rect rect;
};

// A textured rectangle. Its content size is the size of its texture rectangle; a sprite whose
// picture is missing keeps that size (or 0 × 0) and draws nothing. Anchored at its centre.
class Sprite : public Node {
 public:
  Sprite();

  static std::shared_ptr<Sprite> Create();
  static std::shared_ptr<Sprite> Create(std::string_view file);
  static std::shared_ptr<Sprite> Create(std::string_view file, Rect rect);
  static std::shared_ptr<Sprite> CreateWithTexture(TexturePtr texture);
  static std::shared_ptr<Sprite> CreateWithTexture(TexturePtr texture, Rect rect);
  static std::shared_ptr<Sprite> CreateWithFrame(const SpriteFrame& frame);

  // Not named Texture(): that would hide the type in classes derived from Sprite.
  const TexturePtr& GetTexture() const { return texture_; }
  // Keeps the texture rectangle (a picture swapped for another of the same layout).
  void SetTexture(TexturePtr texture);
  Rect TextureRect() const { return rect_; }
  void SetTextureRect(Rect rect);
  SpriteFrame DisplayFrame() const { return {texture_, rect_}; }
  void SetDisplayFrame(const SpriteFrame& frame);

  bool FlipX() const { return flipX_; }
  bool FlipY() const { return flipY_; }
  void SetFlipX(bool f) { SetDrawn(flipX_, f); }
  void SetFlipY(bool f) { SetDrawn(flipY_, f); }

  void Draw(Renderer& renderer, const AffineTransform& world) const override;

 private:
  TexturePtr texture_;
  Rect rect_;
  bool flipX_ = false;
  bool flipY_ = false;
};

// Emits one textured quad covering (0, 0)–(size) of a node's space; shared by every node that
// draws a picture.
void DrawTexturedQuad(Renderer& renderer, const AffineTransform& world, const Texture* texture,
                      Rect texRect, Rect nodeRect, bool flipX, bool flipY, Color4B color,
                      BlendFunc blend);

}  // namespace dd
