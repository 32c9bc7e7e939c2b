/*
 * Stands in for the screen in tests: BeginFrame empties the list, DrawQuad appends a copy of its
 * arguments in draw order, and EndFrame leaves the list alone so a test can read the frame
 * afterwards. Textures are kept as bare pointers, so they must still be alive when TextureName is
 * called.
 */
#pragma once

// A renderer for tests that keeps every quad of the last frame.

#include <string>
#include <vector>

#include "platform/engine/renderer.h"
#include "support/fake_graphics.h"

namespace dd::testing {

struct DrawnQuad {
  const Texture* texture = nullptr;
  Quad quad;
  Color4B color;
  BlendFunc blend;

  const std::string& TextureName() const { return testing::TextureName(texture); }
  // Lower-left corner and size of the quad's hull in design points.
  Rect Bounds() const {
    // Starting from the first corner rather than from zero keeps the hull right for quads that lie
    // wholly on one side of the origin.
    float minX = quad.v[0].position.x, maxX = minX, minY = quad.v[0].position.y, maxY = minY;
    for (const auto& v : quad.v) {
      minX = v.position.x < minX ? v.position.x : minX;
      maxX = v.position.x > maxX ? v.position.x : maxX;
      minY = v.position.y < minY ? v.position.y : minY;
      maxY = v.position.y > maxY ? v.position.y : maxY;
    }
    return {minX, minY, maxX - minX, maxY - minY};
  }
};

class RecordingRenderer final : public Renderer {
 public:
  void BeginFrame(Color4B clear) override {
    quads.clear();
    clearColor = clear;
    inFrame = true;
  }
  void DrawQuad(const Texture* texture, const Quad& quad, Color4B color, BlendFunc blend) override {
    quads.push_back({texture, quad, color, blend});
  }
  void EndFrame() override {
    inFrame = false;
    ++frames;
  }

  std::vector<DrawnQuad> quads;
  Color4B clearColor;
  bool inFrame = false;
  int frames = 0;
};

}  // namespace dd::testing
