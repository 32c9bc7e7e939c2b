#pragma once

#include <SDL.h>
#include <SDL_mixer.h>

#include <map>
#include <string>
#include <vector>

#include "platform/audio.h"
#include "platform/sdl/asset_locator.h"

namespace dd {

// Music and effects through SDL_mixer. Without an audio device the game goes on in silence:
// the failure is logged once and every call does nothing.
class SdlAudio final : public Audio {
 public:
  explicit SdlAudio(AssetLocator& assets);
  ~SdlAudio() override;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  bool Available() const { return open_; }

  void PlayMusic(const std::string& file, bool loop) override;
  void StopMusic() override;
  unsigned PlayEffect(const std::string& file, bool loop) override;
  void StopEffect(unsigned handle) override;
  void StopAllEffects() override;
  void PreloadEffect(const std::string& file) override;
  void UnloadEffect(const std::string& file) override;

 private:
  Mix_Chunk* Effect(const std::string& file);

  AssetLocator& assets_;
  bool open_ = false;
  Mix_Music* music_ = nullptr;
  std::map<std::string, Mix_Chunk*> effects_;
  // The handle each channel was last started with, so a stale handle never stops the effect
  // that took its channel over.
  std::vector<unsigned> channelHandles_;
  unsigned nextHandle_ = 1;
};

}  // namespace dd
