#pragma once

#include <SDL.h>
#include <SDL_mixer.h>

#include <atomic>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "platform/audio.h"
#include "platform/sdl/asset_locator.h"

namespace dd {

// Music and effects through SDL_mixer. Without an audio device the game goes on in silence:
// the failure is logged once and every call does nothing.
//
// Opening the device can take a tenth of a second or more (longer still when there is none
// and the drivers give up one by one), so the window opens it on a worker thread once its
// first frame is up; what the game asks for meanwhile is queued and played, in order, as soon
// as the device is open.
class SdlAudio final : public Audio {
 public:
  enum class Opening { kNow, kOnRequest };
  explicit SdlAudio(AssetLocator& assets, Opening opening = Opening::kNow);
  ~SdlAudio() override;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  // With kOnRequest: opens the device on a worker thread; calls until then are queued.
  void OpenInBackground();
  // Waits for a background opening to finish.
  void WaitUntilOpened();
  bool Available() const { return state_ == State::kOpen; }

  void PlayMusic(const std::string& file, bool loop) override;
  void StopMusic() override;
  unsigned PlayEffect(const std::string& file, bool loop) override;
  void StopEffect(unsigned handle) override;
  void StopAllEffects() override;
  void PreloadEffect(const std::string& file) override;
  void UnloadEffect(const std::string& file) override;

 private:
  enum class State { kWaiting, kOpen, kSilent };
  // Opens the device on the calling thread; the state it leaves is kOpen or kSilent.
  void OpenDevice();
  // True when the call was queued (the device is still opening) or dropped (there is none);
  // false when it is to be done now.
  bool Queued(std::function<void()> call);

  void DoPlayMusic(const std::string& file, bool loop);
  void DoStopMusic();
  bool DoPlayEffect(const std::string& file, bool loop, unsigned handle);
  void DoStopEffect(unsigned handle);
  void DoStopAllEffects();
  void DoUnloadEffect(const std::string& file);
  Mix_Chunk* Effect(const std::string& file);

  AssetLocator& assets_;
  std::atomic<State> state_{State::kWaiting};
  std::mutex pendingMutex_;
  std::vector<std::function<void()>> pending_;
  // An SDL thread, so SDL frees what it keeps per thread (its error text) when it ends.
  SDL_Thread* opener_ = nullptr;
  Mix_Music* music_ = nullptr;
  std::map<std::string, Mix_Chunk*> effects_;
  // The handle each channel was last started with, so a stale handle never stops the effect
  // that took its channel over.
  std::vector<unsigned> channelHandles_;
  unsigned nextHandle_ = 1;
};

}  // namespace dd
