/*
 * Draws a string as a row of cells cut from one picture. Create loads the picture and sets the
 * cell size, SetString keeps the label's size in step with the text, and Draw works out each
 * character's cell anew on each call, so no glyph table is stored.
 */
#include "platform/engine/atlas_label.h"

#include "platform/engine/sprite.h"
#include "platform/engine/texture_cache.h"

namespace dd {

AtlasLabel::AtlasLabel() = default;

std::shared_ptr<AtlasLabel> AtlasLabel::Create(const std::string& text, const std::string& file,
                                               int cellWidth, int cellHeight, char firstChar) {
  auto label = MakePooled<AtlasLabel>();
  label->texture_ = LoadTexture(file);
  // At least 1, as Draw divides by both cell sizes.
  label->cellWidth_ = cellWidth > 0 ? cellWidth : 1;
  label->cellHeight_ = cellHeight > 0 ? cellHeight : 1;
  label->firstChar_ = firstChar;
  label->text_ = "\x01";  // differs from any text, so the first SetString lays out
  label->SetString(text);
  return label;
}

void AtlasLabel::SetString(const std::string& text) {
  // Unchanged text skips the resize and the change note.
  if (text == text_) return;
  text_ = text;
  SetContentSize({static_cast<float>(cellWidth_) * static_cast<float>(text_.size()),
                  static_cast<float>(cellHeight_)});
  NoteVisibleChange();
}

void AtlasLabel::Draw(Renderer& renderer, const AffineTransform& world) const {
  if (!texture_) return;
  // Whole cells only; a strip at the edge narrower than a cell is ignored.
  const int columns = texture_->Width() / cellWidth_;
  const int rows = texture_->Height() / cellHeight_;
  if (columns <= 0 || rows <= 0) return;
  const auto w = static_cast<float>(cellWidth_);
  const auto h = static_cast<float>(cellHeight_);
  for (std::size_t i = 0; i < text_.size(); ++i) {
    // Unsigned bytes keep codes above 127 from turning negative. With '/' first, '9' has index 10;
    // in a picture of 10 columns that is column 0 of row 1.
    const int index = static_cast<unsigned char>(text_[i]) - static_cast<unsigned char>(firstChar_);
    if (index < 0 || index >= columns * rows) continue;
    const Rect cell{static_cast<float>(index % columns) * w,
                    static_cast<float>(index / columns) * h, w, h};
    DrawTexturedQuad(renderer, world, texture_.get(), cell, {static_cast<float>(i) * w, 0.0f, w, h},
                     false, false, DrawColor(), Blend());
  }
}

}  // namespace dd
