#pragma once

#include <memory>
#include <string>

#include "platform/engine/geometry.h"

namespace dd {

// A picture the backend has loaded; width and height in pixels, which are also the points of
// the node space it is drawn in (a 480 × 800 background is 480 × 800 units on its stage).
class Texture {
 public:
  virtual ~Texture() = default;
  virtual int Width() const = 0;
  virtual int Height() const = 0;
};
using TexturePtr = std::shared_ptr<Texture>;

enum class BlendFactor {
  kZero,
  kOne,
  kSrcColor,
  kOneMinusSrcColor,
  kSrcAlpha,
  kOneMinusSrcAlpha,
  kDstColor,
  kOneMinusDstColor,
  kDstAlpha,
  kOneMinusDstAlpha,
};

// Colours reaching the renderer are not premultiplied; the default is ordinary alpha blending.
struct BlendFunc {
  BlendFactor src = BlendFactor::kSrcAlpha;
  BlendFactor dst = BlendFactor::kOneMinusSrcAlpha;
  bool operator==(const BlendFunc& o) const { return src == o.src && dst == o.dst; }
};

struct QuadVertex {
  Vec2 position;  // design points, origin at the bottom left of the 320 × 480 design area
  Vec2 texCoord;  // 0..1, origin at the top left of the texture
};

// Corners in the order top-left, bottom-left, top-right, bottom-right; drawn as the triangles
// (0, 1, 2) and (2, 1, 3).
struct Quad {
  QuadVertex v[4];
};

// Draws into the window or, headless, into an offscreen surface. The backend maps the design
// area onto its whole output (stretched, never letterboxed).
class Renderer {
 public:
  virtual ~Renderer() = default;
  virtual void BeginFrame(Color4B clear) = 0;
  // texture may be null: a solid quad of the colour.
  virtual void DrawQuad(const Texture* texture, const Quad& quad, Color4B color,
                        BlendFunc blend) = 0;
  virtual void EndFrame() = 0;
};

enum class TextAlignH { kLeft, kCenter, kRight };
enum class TextAlignV { kTop, kCenter, kBottom };

struct TextStyle {
  std::string font;    // the game's font name ("Arial", "Tonburi", ""); all map to DejaVu
  float size = 12.0f;  // points
  Size box;            // wrap box in points; 0 × 0 is one unwrapped line
  TextAlignH alignH = TextAlignH::kCenter;
  TextAlignV alignV = TextAlignV::kTop;
};

// Rendered text: a white glyph picture (tinted by the label's colour) and its size in points.
// The texture may hold more pixels than points for sharp text on a large window.
struct TextImage {
  TexturePtr texture;
  Size size;
};

// Where pictures and text come from. A missing file gives null and one warning line.
class GraphicsSource {
 public:
  virtual ~GraphicsSource() = default;
  virtual TexturePtr LoadTexture(const std::string& file) = 0;
  virtual TextImage RenderText(const std::string& text, const TextStyle& style) = 0;
};

}  // namespace dd
