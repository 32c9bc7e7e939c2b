/*
 * Uploads a picture to each renderer that draws it and keeps the resulting textures in a list,
 * matched to a renderer by its alive token. On returns the listed texture or makes one from
 * Pixels, which calls remake_ when no surface is in memory. The set of living pictures and the
 * frame counter are shared by all pictures without a lock, and LetGoOfUndrawn uses both to find
 * textures that have gone unused.
 */
#include "platform/sdl/sdl_texture.h"

#include <algorithm>
#include <unordered_set>

#include "platform/log.h"
#include "platform/sdl/picture_file.h"

namespace dd {
namespace {

// Pictures are drawn and counted on the thread that draws, only.
unsigned long long g_frames = 0;
// Built on first use, so it exists before the first picture's constructor adds itself, whatever
// the order of static initialisation.
std::unordered_set<const SdlTexture*>& Living() {
  static std::unordered_set<const SdlTexture*> living;
  return living;
}

}  // namespace

SdlTexture::SdlTexture(SDL_Surface* surface, Remake remake, int width, int height)
    : remake_(std::move(remake)), width_(width), height_(height), surface_(surface) {
  Living().insert(this);
}

std::shared_ptr<SdlTexture> SdlTexture::FromSurface(SDL_Surface* surface) {
  if (!surface) return nullptr;
  return std::shared_ptr<SdlTexture>(new SdlTexture(surface, nullptr, surface->w, surface->h));
}

std::shared_ptr<SdlTexture> SdlTexture::FromFile(const std::string& path, int width, int height) {
  return std::shared_ptr<SdlTexture>(new SdlTexture(
      nullptr, [path] { return DecodePicture(path); }, width, height));
}

std::shared_ptr<SdlTexture> SdlTexture::Redrawable(SDL_Surface* surface, Remake remake) {
  // Checked first because the size is read from the surface.
  if (!surface) return nullptr;
  return std::shared_ptr<SdlTexture>(
      new SdlTexture(surface, std::move(remake), surface->w, surface->h));
}

// A texture whose token has expired is left alone, since its handle may already be dead. The
// surface is often null by now, which SDL_FreeSurface accepts.
SdlTexture::~SdlTexture() {
  Living().erase(this);
  for (const PerRenderer& entry : textures_) {
    if (!entry.alive.expired()) SDL_DestroyTexture(entry.texture);
  }
  SDL_FreeSurface(surface_);
}

SDL_Surface* SdlTexture::Pixels() const {
  if (!surface_ && !undecodable_ && remake_) {
    surface_ = remake_();
    undecodable_ = surface_ == nullptr;
  }
  return surface_;
}

SDL_Texture* SdlTexture::On(SDL_Renderer* renderer, const std::shared_ptr<void>& alive) const {
  // Dropping expired entries first means every owner address left belongs to a live token, so
  // comparing addresses is enough below.
  textures_.erase(std::remove_if(textures_.begin(), textures_.end(),
                                 [](const PerRenderer& e) { return e.alive.expired(); }),
                  textures_.end());
  for (PerRenderer& entry : textures_) {
    if (entry.owner == alive.get()) {
      entry.drawnIn = g_frames;
      return entry.texture;
    }
  }
  SDL_Surface* pixels = Pixels();
  if (!pixels) return nullptr;
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, pixels);
  if (!texture) {
    LogWarning(std::string("cannot make a texture: ") + SDL_GetError());
    return nullptr;
  }
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  textures_.push_back({alive, alive.get(), renderer, texture, g_frames});
  // Only reached after a successful upload: when SDL cannot make the texture, the pixels stay for
  // the next try. A pointer got earlier from Pixels is dead after this.
  if (remake_) {
    SDL_FreeSurface(surface_);
    surface_ = nullptr;
  }
  return texture;
}

bool SdlTexture::UploadedTo(SDL_Renderer* renderer) const {
  return std::any_of(textures_.begin(), textures_.end(), [&](const PerRenderer& e) {
    return e.renderer == renderer && !e.alive.expired();
  });
}

void SdlTexture::CountFrame() {
  ++g_frames;
}

int SdlTexture::LetGoOfUndrawn(SDL_Renderer* renderer, unsigned frames) {
  int letGo = 0;
  for (const SdlTexture* picture : Living()) {
    auto& entries = picture->textures_;
    // The test also destroys the texture, which works because remove_if asks once per entry. With
    // frames 30 and the count at 100, a texture last drawn in 70 stays (100 - 70 <= 30) and one
    // from 69 goes.
    const auto undrawn = std::remove_if(entries.begin(), entries.end(), [&](PerRenderer& e) {
      if (e.renderer != renderer || e.alive.expired() || g_frames - e.drawnIn <= frames) {
        return false;
      }
      SDL_DestroyTexture(e.texture);
      ++letGo;
      return true;
    });
    entries.erase(undrawn, entries.end());
  }
  return letGo;
}

}  // namespace dd
