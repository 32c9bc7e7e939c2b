#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/audio.h"
#include "platform/automation/call_log.h"
#include "platform/automation/recording_audio.h"

namespace dd::web {

// Music and effects on the Web Audio API. Every call is also written to the call log with the
// handles a headless run hands out, so the page's `events()` reads as a headless `events` line.
// Browsers hold sound back until the player first touches the page: music asked for before
// that starts then, effects asked for before that are dropped rather than all played at once.
// Without Web Audio the game goes on in silence.
class WebAudio final : public Audio {
 public:
  WebAudio(std::string assetFolder, CallLog& log);

  void PlayMusic(std::string_view file, bool loop) override;
  void StopMusic() override;
  unsigned PlayEffect(std::string_view file, bool loop) override;
  void StopEffect(unsigned handle) override;
  void StopAllEffects() override;
  void PreloadEffect(std::string_view file) override;
  void UnloadEffect(std::string_view file) override;

  // Until the page has written the rest of the sound files, music not there yet waits for them
  // rather than being missing; effects are dropped, as before the first touch.
  void WaitForRest();
  void RestArrived();

 private:
  // The packed file for a sound name, whatever ending the game gives it; "" when none.
  std::string PathOf(std::string_view file);

  std::string folder_;
  RecordingAudio record_;
  bool restArrived_ = true;
  std::optional<std::pair<std::string, bool>> waitingMusic_;
};

}  // namespace dd::web
