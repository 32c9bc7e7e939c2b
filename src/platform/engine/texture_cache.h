#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/engine/renderer.h"

namespace dd {

// File name → texture, loaded once through the graphics source. A file that failed to load is
// remembered too, so its warning is written once and not on every sprite made from it.
class TextureCache {
 public:
  void SetSource(GraphicsSource* source) { source_ = source; }

  // Null for a missing file. Looked up without making a string of the name: sprites are made
  // from literal names every frame of a battle.
  TexturePtr Get(std::string_view file);
  void Remove(const std::string& file) { textures_.erase(file); }
  void Clear() { textures_.clear(); }
  bool Contains(const std::string& file) const { return textures_.count(file) != 0; }

 private:
  GraphicsSource* source_ = nullptr;
  std::map<std::string, TexturePtr, std::less<>> textures_;
};

// The texture cache of the running director (Platform().director); null when there is none.
TextureCache* ActiveTextureCache();
// The graphics source of the running director; null when there is none.
GraphicsSource* ActiveGraphics();
// Loads through the running director's cache; null, with a warning line, when that fails.
TexturePtr LoadTexture(std::string_view file);

}  // namespace dd
