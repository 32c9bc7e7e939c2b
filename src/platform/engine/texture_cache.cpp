#include "platform/engine/texture_cache.h"

#include "platform/engine/director.h"
#include "platform/log.h"
#include "platform/services.h"

namespace dd {

TexturePtr TextureCache::Get(const std::string& file) {
  auto it = textures_.find(file);
  if (it != textures_.end()) return it->second;
  TexturePtr texture;
  if (source_) {
    texture = source_->LoadTexture(file);
  } else {
    LogWarning("no graphics source to load \"" + file + "\"");
  }
  textures_.emplace(file, texture);
  return texture;
}

TextureCache* ActiveTextureCache() {
  Director* director = Platform().director;
  return director ? &director->Textures() : nullptr;
}

GraphicsSource* ActiveGraphics() {
  Director* director = Platform().director;
  return director ? director->Graphics() : nullptr;
}

TexturePtr LoadTexture(const std::string& file) {
  TextureCache* cache = ActiveTextureCache();
  if (!cache) {
    LogWarning("no director to load \"" + file + "\"");
    return nullptr;
  }
  return cache->Get(file);
}

}  // namespace dd
