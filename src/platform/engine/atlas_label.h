#pragma once

#include <memory>
#include <string>

#include "platform/engine/node.h"

namespace dd {

// Text drawn from a picture of character cells ("font_no_common.png": 16 × 20 cells from "/"),
// the cells in rows from the top left. Each character takes one cell's width, so the label is
// characters × cell width wide; a character the picture lacks leaves its cell empty. Anchored
// at its lower-left corner.
class AtlasLabel : public Node {
 public:
  AtlasLabel();
  static std::shared_ptr<AtlasLabel> Create(const std::string& text, const std::string& file,
                                            int cellWidth, int cellHeight, char firstChar);

  const std::string& String() const { return text_; }
  void SetString(const std::string& text);

  void Draw(Renderer& renderer, const AffineTransform& world) const override;

 private:
  std::string text_;
  TexturePtr texture_;
  int cellWidth_ = 0;
  int cellHeight_ = 0;
  char firstChar_ = ' ';
};

}  // namespace dd
