#pragma once

#include <GLES2/gl2.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/renderer.h"

namespace dd::web {

// A picture uploaded to WebGL. Pixels are RGBA, not premultiplied, rows top to bottom.
// A new texture, bound, with the sampling every picture uses; the caller fills it.
GLuint NewBoundTexture();

class GlTexture final : public Texture {
 public:
  GlTexture(int width, int height, const std::uint8_t* rgba);
  // Takes over `id`, a texture already holding a `width` × `height` picture.
  GlTexture(int width, int height, GLuint id);
  ~GlTexture() override;
  GlTexture(const GlTexture&) = delete;
  GlTexture& operator=(const GlTexture&) = delete;

  int Width() const override { return width_; }
  int Height() const override { return height_; }
  GLuint Id() const { return id_; }

 private:
  int width_;
  int height_;
  GLuint id_ = 0;
};

// The game's quads on WebGL: one shader, quads batched until the picture or the blend changes,
// the design area stretched over the whole drawing buffer. The composed blends the desktop asks
// its renderer for are real GL blend functions here; the buffer has no alpha channel, so what
// a blend does to alpha never shows.
class GlRenderer final : public Renderer {
 public:
  GlRenderer();
  ~GlRenderer() override;
  GlRenderer(const GlRenderer&) = delete;
  GlRenderer& operator=(const GlRenderer&) = delete;

  bool Ready() const { return program_ != 0; }
  void SetOutputSize(int width, int height);

  void BeginFrame(Color4B clear) override;
  void DrawQuad(const Texture* texture, const Quad& quad, Color4B color, BlendFunc blend) override;
  void EndFrame() override;

  // Draw calls of the last frame, for the benchmark page.
  int DrawCalls() const { return drawCalls_; }

 private:
  struct Vertex {
    float x, y, u, v;
    std::uint8_t r, g, b, a;
  };
  void Flush();
  void ApplyBlend(BlendFunc blend);

  GLuint program_ = 0;
  GLuint vertexBuffer_ = 0;
  GLuint indexBuffer_ = 0;
  GLuint white_ = 0;
  int width_ = 1;
  int height_ = 1;
  std::vector<Vertex> batch_;
  GLuint batchTexture_ = 0;
  BlendFunc batchBlend_;
  bool blendKnown_ = false;
  BlendFunc currentBlend_;
  int drawCalls_ = 0;
};

// The GL factor of one of the game's blend factors.
GLenum GlFactor(BlendFactor factor);

}  // namespace dd::web
