#pragma once

// A graphics source for tests: textures of any size without image files. The size comes from a
// registry, else from the first "(WxH" in the file name ("img_btn(68x46).png" is 68 × 46), else
// 64 × 64. Files marked missing load as null, as a real missing file does.

#include <cstdio>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/renderer.h"

namespace dd::testing {

class FakeTexture final : public Texture {
 public:
  FakeTexture(std::string name, int w, int h) : name_(std::move(name)), w_(w), h_(h) {}
  int Width() const override { return w_; }
  int Height() const override { return h_; }
  const std::string& Name() const { return name_; }

 private:
  std::string name_;
  int w_;
  int h_;
};

inline const std::string& TextureName(const Texture* t) {
  static const std::string kNone = "(none)";
  auto* fake = dynamic_cast<const FakeTexture*>(t);
  return fake ? fake->Name() : kNone;
}

class FakeGraphics final : public GraphicsSource {
 public:
  void Add(const std::string& file, int w, int h) { sizes_[file] = {w, h}; }
  void MarkMissing(const std::string& file) { missing_.insert(file); }

  TexturePtr LoadTexture(const std::string& file) override {
    loads_.push_back(file);
    if (missing_.count(file)) return nullptr;
    auto [w, h] = SizeOf(file);
    return std::make_shared<FakeTexture>(file, w, h);
  }

  // Text is 0.5 × size wide per character and size high, or fills its wrap box when
  // textFillsBox is set.
  TextImage RenderText(const std::string& text, const TextStyle& style) override {
    texts_.push_back(text);
    Size s{0.5f * style.size * static_cast<float>(text.size()), style.size};
    if (textFillsBox && style.box.width > 0.0f && style.box.height > 0.0f) s = style.box;
    return {std::make_shared<FakeTexture>("text:" + text, static_cast<int>(s.width),
                                          static_cast<int>(s.height)),
            s};
  }

  const std::vector<std::string>& Loads() const { return loads_; }
  bool textFillsBox = true;
  const std::vector<std::string>& RenderedTexts() const { return texts_; }

 private:
  std::pair<int, int> SizeOf(const std::string& file) const {
    auto it = sizes_.find(file);
    if (it != sizes_.end()) return it->second;
    const auto open = file.find('(');
    int w = 0, h = 0;
    if (open != std::string::npos && std::sscanf(file.c_str() + open, "(%dx%d", &w, &h) == 2 &&
        w > 0 && h > 0) {
      return {w, h};
    }
    return {64, 64};
  }

  std::map<std::string, std::pair<int, int>> sizes_;
  std::set<std::string> missing_;
  std::vector<std::string> loads_;
  std::vector<std::string> texts_;
};

}  // namespace dd::testing
