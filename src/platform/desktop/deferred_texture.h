#pragma once

#include <string>

#include "platform/engine/renderer.h"

namespace dd {

// Makes the real pictures behind deferred textures, for a renderer that draws them.
class PictureMaker {
 public:
  virtual ~PictureMaker() = default;
  virtual TexturePtr MakePicture(const std::string& file) = 0;
  virtual TexturePtr MakeText(const std::string& text, const TextStyle& style,
                              float pixelsPerPoint) = 0;
};

// A picture known by its size alone until something draws it. A run with no window needs only
// the sizes of what it shows; a screenshot makes each real picture on its first draw.
class DeferredTexture : public Texture {
 public:
  int Width() const override { return width_; }
  int Height() const override { return height_; }
  // The real picture, made the first time it is asked for and kept; null when it cannot be made.
  const Texture* MadeBy(PictureMaker& maker) const;

 protected:
  DeferredTexture(int width, int height) : width_(width), height_(height) {}

 private:
  virtual TexturePtr Make(PictureMaker& maker) const = 0;

  int width_;
  int height_;
  mutable TexturePtr made_;
  mutable bool tried_ = false;  // a picture that cannot be made is not tried every frame
};

// A picture file of the asset folders, as the game named it.
class DeferredPicture final : public DeferredTexture {
 public:
  DeferredPicture(std::string file, int width, int height)
      : DeferredTexture(width, height), file_(std::move(file)) {}

 private:
  TexturePtr Make(PictureMaker& maker) const override { return maker.MakePicture(file_); }
  std::string file_;
};

// A label's text, in its style at the pixel scale it was laid out for.
class DeferredText final : public DeferredTexture {
 public:
  DeferredText(std::string text, TextStyle style, float pixelsPerPoint, int width, int height)
      : DeferredTexture(width, height),
        text_(std::move(text)),
        style_(std::move(style)),
        pixelsPerPoint_(pixelsPerPoint) {}

 private:
  TexturePtr Make(PictureMaker& maker) const override {
    return maker.MakeText(text_, style_, pixelsPerPoint_);
  }
  std::string text_;
  TextStyle style_;
  float pixelsPerPoint_;
};

}  // namespace dd
