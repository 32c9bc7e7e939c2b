/*
 * Loads pictures by file name through the running director's cache, which asks its graphics source
 * only for names it does not hold. Without a director nothing is cached, so each call warns again.
 */
#include "platform/engine/texture_cache.h"

#include "platform/engine/director.h"
#include "platform/log.h"
#include "platform/services.h"

namespace dd {

TexturePtr TextureCache::Get(std::string_view file) {
  auto it = textures_.find(file);
  if (it != textures_.end()) return it->second;
  std::string name(file);
  TexturePtr texture;
  if (source_) {
    texture = source_->LoadTexture(name);
  } else {
    LogWarning("no graphics source to load \"" + name + "\"");
  }
  // A null result is stored too, even when no source was set; setting one later does not retry the
  // name until it is removed or the cache cleared.
  textures_.emplace(std::move(name), texture);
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

TexturePtr LoadTexture(std::string_view file) {
  TextureCache* cache = ActiveTextureCache();
  if (!cache) {
    LogWarning("no director to load \"" + std::string(file) + "\"");
    return nullptr;
  }
  return cache->Get(file);
}

}  // namespace dd
