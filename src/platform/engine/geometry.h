#pragma once

#include <cstdint>

namespace dd {

struct Vec2 {
  float x = 0.0f;
  float y = 0.0f;
};

struct Size {
  float width = 0.0f;
  float height = 0.0f;
};

// x, y is the lower-left corner in node and design space; in texture space (pixels) it is the
// upper-left corner, as image files are stored.
struct Rect {
  float x = 0.0f;
  float y = 0.0f;
  float width = 0.0f;
  float height = 0.0f;

  bool Contains(Vec2 p) const {
    return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
  }
  bool Contains(float px, float py) const { return Contains(Vec2{px, py}); }
};

struct Color3B {
  std::uint8_t r = 255;
  std::uint8_t g = 255;
  std::uint8_t b = 255;
};

struct Color4B {
  std::uint8_t r = 255;
  std::uint8_t g = 255;
  std::uint8_t b = 255;
  std::uint8_t a = 255;
};

// x' = a·x + c·y + tx, y' = b·x + d·y + ty.
struct AffineTransform {
  float a = 1.0f, b = 0.0f, c = 0.0f, d = 1.0f, tx = 0.0f, ty = 0.0f;

  Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  // The transform that applies this one first and parent after it.
  AffineTransform Then(const AffineTransform& parent) const {
    return {a * parent.a + b * parent.c,
            a * parent.b + b * parent.d,
            c * parent.a + d * parent.c,
            c * parent.b + d * parent.d,
            tx * parent.a + ty * parent.c + parent.tx,
            tx * parent.b + ty * parent.d + parent.ty};
  }
};

}  // namespace dd
