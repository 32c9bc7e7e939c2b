#pragma once

#include <SDL.h>
#include <SDL_mixer.h>

#include <atomic>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio.h"
#include "platform/desktop/asset_locator.h"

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

  void PlayMusic(std::string_view file, bool loop) override;
  void StopMusic() override;
  unsigned PlayEffect(std::string_view file, bool loop) override;
  void StopEffect(unsigned handle) override;
  void StopAllEffects() override;
  void PreloadEffect(std::string_view file) override;
  void UnloadEffect(std::string_view file) override;

 private:
  enum class State { kWaiting, kOpen, kSilent };
  // Opens the device on the calling thread; the state it leaves is kOpen or kSilent.
  void OpenDevice();
  // For a call made before the device is open: queues it while the device is still opening,
  // drops it when there is none, and does it at once when the device has just opened. False
  // when dropped. Calls made once it is open go straight through, copying nothing.
  bool Later(std::function<void()> call);

  void DoPlayMusic(std::string_view file, bool loop);
  void DoStopMusic();
  bool DoPlayEffect(std::string_view file, bool loop, unsigned handle);
  void DoStopEffect(unsigned handle);
  void DoStopAllEffects();
  void DoUnloadEffect(std::string_view file);
  Mix_Chunk* Effect(std::string_view file);

  AssetLocator& assets_;
  std::atomic<State> state_{State::kWaiting};
  std::mutex pendingMutex_;
  std::vector<std::function<void()>> pending_;
  // An SDL thread, so SDL frees what it keeps per thread (its error text) when it ends.
  SDL_Thread* opener_ = nullptr;
  Mix_Music* music_ = nullptr;
  std::map<std::string, Mix_Chunk*, std::less<>> effects_;
  // The handle each channel was last started with, so a stale handle never stops the effect
  // that took its channel over.
  std::vector<unsigned> channelHandles_;
  unsigned nextHandle_ = 1;
};

}  // namespace dd
