/*
 * Keeps a rendered picture of the text in step with its string and style. Each setter returns
 * early on an equal value, otherwise stores it and calls Render, which replaces the picture and
 * the content size together. Draw only places the finished picture inside that size, so drawing
 * never renders text.
 */
#include "platform/engine/label.h"

#include "platform/engine/sprite.h"
#include "platform/engine/texture_cache.h"

namespace dd {
namespace {

bool HasBox(const TextStyle& s) {
  // Both sides must be positive: a box of 200 × 0 still goes to the graphics source with the
  // style, but the label then takes the picture's size.
  return s.box.width > 0.0f && s.box.height > 0.0f;
}

}  // namespace

Label::Label() {
  SetAnchorPoint({0.5f, 0.5f});
}

std::shared_ptr<Label> Label::Create(const std::string& text, const std::string& font, float size) {
  return Create(text, font, size, {}, TextAlignH::kCenter, TextAlignV::kTop);
}

std::shared_ptr<Label> Label::Create(const std::string& text, const std::string& font, float size,
                                     Size box, TextAlignH alignH, TextAlignV alignV) {
  auto label = MakePooled<Label>();
  label->text_ = text;
  label->style_.font = font;
  label->style_.size = size;
  label->style_.box = box;
  label->style_.alignH = alignH;
  label->style_.alignV = alignV;
  // The fields are filled directly, so creation renders once instead of once per setter.
  label->Render();
  return label;
}

void Label::SetString(const std::string& text) {
  if (text == text_) return;
  text_ = text;
  Render();
}

void Label::SetFontName(const std::string& font) {
  if (font == style_.font) return;
  style_.font = font;
  Render();
}

void Label::SetFontSize(float size) {
  if (size == style_.size) return;
  style_.size = size;
  Render();
}

void Label::SetDimensions(Size box) {
  if (box.width == style_.box.width && box.height == style_.box.height) return;
  style_.box = box;
  Render();
}

void Label::SetHorizontalAlignment(TextAlignH align) {
  if (align == style_.alignH) return;
  style_.alignH = align;
  Render();
}

void Label::SetVerticalAlignment(TextAlignV align) {
  if (align == style_.alignV) return;
  style_.alignV = align;
  Render();
}

void Label::Render() {
  // Cleared first, so empty text or no graphics source leaves no old picture behind; without a box
  // the size then falls to zero.
  image_ = {};
  GraphicsSource* source = ActiveGraphics();
  if (source && !text_.empty()) image_ = source->RenderText(text_, style_);
  SetContentSize(HasBox(style_) ? style_.box : image_.size);
  // New text can have the same size as the old, so the change is reported whatever the size.
  NoteVisibleChange();
}

Size Label::TextSize() const {
  GraphicsSource* source = ActiveGraphics();
  if (!source || text_.empty()) return {};
  TextStyle open = style_;
  // Works on a copy of the style with the height opened, leaving the label's own picture and size
  // alone. Each call renders the text again, so it costs more than a getter.
  open.box.height = 0.0f;
  return source->RenderText(text_, open).size;
}

void Label::Draw(Renderer& renderer, const AffineTransform& world) const {
  if (!image_.texture) return;
  const Size box = ContentSize();
  const Size img = image_.size;
  // Zero offsets mean left and bottom, which need no case of their own. A 120 × 20 picture centred
  // at the top of a 200 × 40 box lands at x = 40, y = 20; one larger than the box can get negative
  // offsets and spill over.
  float x = 0.0f, y = 0.0f;
  if (style_.alignH == TextAlignH::kCenter) x = (box.width - img.width) * 0.5f;
  if (style_.alignH == TextAlignH::kRight) x = box.width - img.width;
  if (style_.alignV == TextAlignV::kTop) y = box.height - img.height;
  if (style_.alignV == TextAlignV::kCenter) y = (box.height - img.height) * 0.5f;
  // The source rectangle is in texture pixels while the target uses the picture's stated size, so
  // the two may differ in scale.
  const Rect whole{0.0f, 0.0f, static_cast<float>(image_.texture->Width()),
                   static_cast<float>(image_.texture->Height())};
  DrawTexturedQuad(renderer, world, image_.texture.get(), whole, {x, y, img.width, img.height},
                   false, false, DrawColor(), Blend());
}

}  // namespace dd
