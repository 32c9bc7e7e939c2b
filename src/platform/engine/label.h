#pragma once

#include <memory>
#include <string>

#include "platform/engine/node.h"

namespace dd {

// TTF text drawn from a picture the graphics source renders. It renders again only when the
// text or its style changes. With a wrap box the label is the box's size and the text sits in it
// by its alignment; without one it is the size of its one line. Anchored at its centre; its
// colour tints the white glyphs.
class Label : public Node {
 public:
  Label();
  static std::shared_ptr<Label> Create(const std::string& text, const std::string& font,
                                       float size);
  static std::shared_ptr<Label> Create(const std::string& text, const std::string& font, float size,
                                       Size box, TextAlignH alignH = TextAlignH::kCenter,
                                       TextAlignV alignV = TextAlignV::kTop);

  const std::string& String() const { return text_; }
  void SetString(const std::string& text);
  const TextStyle& Style() const { return style_; }
  void SetFontName(const std::string& font);
  void SetFontSize(float size);
  void SetDimensions(Size box);
  void SetHorizontalAlignment(TextAlignH align);
  void SetVerticalAlignment(TextAlignV align);

  // The room its text takes, measured with the running graphics source: one line's size without
  // a wrap box; in a box, the box's width and the height of all its wrapped lines, which can be
  // more than the box shows.
  Size TextSize() const;

  void Draw(Renderer& renderer, const AffineTransform& world) const override;

 private:
  void Render();

  std::string text_;
  TextStyle style_;
  TextImage image_;
};

}  // namespace dd
