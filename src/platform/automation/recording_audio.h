#pragma once

#include <set>
#include <string>
#include <string_view>

#include "platform/audio.h"
#include "platform/automation/call_log.h"

namespace dd {

// Plays nothing and writes every call into a CallLog: headless runs report them through
// `events`, and flow tests check what a screen played. Handles count up from 1, as a real
// mixer would hand out distinct ones.
class RecordingAudio final : public Audio {
 public:
  explicit RecordingAudio(CallLog& log) : log_(log) {}

  void PlayMusic(std::string_view file, bool loop) override;
  void StopMusic() override;
  unsigned PlayEffect(std::string_view file, bool loop) override;
  void StopEffect(unsigned handle) override;
  void StopAllEffects() override;
  void PreloadEffect(std::string_view file) override;
  void UnloadEffect(std::string_view file) override;

  // The music last started and not stopped since; "" when silent.
  const std::string& Music() const { return music_; }
  bool MusicLoops() const { return musicLoops_; }
  // Handles of looping effects still going.
  const std::set<unsigned>& LoopingEffects() const { return looping_; }
  const std::set<std::string>& Preloaded() const { return preloaded_; }

 private:
  CallLog& log_;
  std::string music_;
  bool musicLoops_ = false;
  unsigned nextHandle_ = 1;
  std::set<unsigned> looping_;
  std::set<std::string> preloaded_;
};

}  // namespace dd
