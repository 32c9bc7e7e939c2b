/*
 * Creates sprites and draws them as one quad. The factories that take a picture or frame end in
 * SetDisplayFrame, which sets the texture and then the rectangle, and the rectangle sets the
 * content size. Draw passes both to DrawTexturedQuad, which turns pixels into texture coordinates
 * and node corners into design points.
 */
#include "platform/engine/sprite.h"

#include <utility>

#include "platform/engine/texture_cache.h"

namespace dd {

Sprite::Sprite() {
  SetAnchorPoint({0.5f, 0.5f});
}

std::shared_ptr<Sprite> Sprite::Create() {
  return MakePooled<Sprite>();
}

std::shared_ptr<Sprite> Sprite::Create(std::string_view file) {
  return CreateWithTexture(LoadTexture(file));
}

std::shared_ptr<Sprite> Sprite::Create(std::string_view file, Rect rect) {
  return CreateWithTexture(LoadTexture(file), rect);
}

// Uses the whole picture. The size is read before the pointer is moved on; a null texture leaves
// the default rectangle.
std::shared_ptr<Sprite> Sprite::CreateWithTexture(TexturePtr texture) {
  Rect rect;
  if (texture) {
    rect.width = static_cast<float>(texture->Width());
    rect.height = static_cast<float>(texture->Height());
  }
  return CreateWithTexture(std::move(texture), rect);
}

std::shared_ptr<Sprite> Sprite::CreateWithTexture(TexturePtr texture, Rect rect) {
  auto sprite = MakePooled<Sprite>();
  sprite->SetDisplayFrame({std::move(texture), rect});
  return sprite;
}

std::shared_ptr<Sprite> Sprite::CreateWithFrame(const SpriteFrame& frame) {
  auto sprite = MakePooled<Sprite>();
  sprite->SetDisplayFrame(frame);
  return sprite;
}

// Setting the same texture again returns early, so it does not count as a visible change.
void Sprite::SetTexture(TexturePtr texture) {
  if (texture == texture_) return;
  texture_ = std::move(texture);
  NoteVisibleChange();
}

void Sprite::SetTextureRect(Rect rect) {
  SetDrawn(rect_, rect);
  SetContentSize({rect.width, rect.height});
}

void Sprite::SetDisplayFrame(const SpriteFrame& frame) {
  SetTexture(frame.texture);
  SetTextureRect(frame.rect);
}

void Sprite::Draw(Renderer& renderer, const AffineTransform& world) const {
  if (!texture_) return;
  DrawTexturedQuad(renderer, world, texture_.get(), rect_, {0, 0, rect_.width, rect_.height},
                   flipX_, flipY_, DrawColor(), Blend());
}

// Texture coordinates are the rectangle divided by the picture size: x 64 and width 64 in a
// picture 256 wide give u from 0.25 to 0.5. Without a usable texture they stay 0 to 1.
void DrawTexturedQuad(Renderer& renderer, const AffineTransform& world, const Texture* texture,
                      Rect texRect, Rect nodeRect, bool flipX, bool flipY, Color4B color,
                      BlendFunc blend) {
  float u0 = 0.0f, u1 = 1.0f, v0 = 0.0f, v1 = 1.0f;
  if (texture && texture->Width() > 0 && texture->Height() > 0) {
    const float w = static_cast<float>(texture->Width());
    const float h = static_cast<float>(texture->Height());
    u0 = texRect.x / w;
    u1 = (texRect.x + texRect.width) / w;
    v0 = texRect.y / h;
    v1 = (texRect.y + texRect.height) / h;
  }
  // Flipping swaps coordinates, not corners, so the picture mirrors within the same place.
  if (flipX) std::swap(u0, u1);
  if (flipY) std::swap(v0, v1);
  const float left = nodeRect.x, right = nodeRect.x + nodeRect.width;
  const float bottom = nodeRect.y, top = nodeRect.y + nodeRect.height;
  Quad q;
  // Node y grows upwards but v grows downwards, so the top corners take v0, the upper edge of the
  // texture rectangle.
  q.v[0] = {world.Apply({left, top}), {u0, v0}};
  q.v[1] = {world.Apply({left, bottom}), {u0, v1}};
  q.v[2] = {world.Apply({right, top}), {u1, v0}};
  q.v[3] = {world.Apply({right, bottom}), {u1, v1}};
  renderer.DrawQuad(texture, q, color, blend);
}

}  // namespace dd
