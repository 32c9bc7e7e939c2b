#pragma once

#include <map>
#include <string>

#include "platform/engine/renderer.h"

namespace dd {

// File name → texture, loaded once through the graphics source. A file that failed to load is
// remembered too, so its warning is written once and not on every sprite made from it.
class TextureCache {
 public:
  void SetSource(GraphicsSource* source) { source_ = source; }

  // Null for a missing file.
  TexturePtr Get(const std::string& file);
  void Remove(const std::string& file) { textures_.erase(file); }
  void Clear() { textures_.clear(); }
  bool Contains(const std::string& file) const { return textures_.count(file) != 0; }

 private:
  GraphicsSource* source_ = nullptr;
  std::map<std::string, TexturePtr> textures_;
};

// The texture cache of the running director (Platform().director); null when there is none.
TextureCache* ActiveTextureCache();
// The graphics source of the running director; null when there is none.
GraphicsSource* ActiveGraphics();
// Loads through the running director's cache; null, with a warning line, when that fails.
TexturePtr LoadTexture(const std::string& file);

}  // namespace dd
