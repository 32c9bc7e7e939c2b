/*
 * Logs playback calls and keeps the state they would leave behind: the current music, the looping
 * effects and the preloaded files. Preloading and unloading change that state without adding a log
 * line.
 */
#include "platform/automation/recording_audio.h"

namespace dd {

void RecordingAudio::PlayMusic(std::string_view file, bool loop) {
  music_ = file;
  musicLoops_ = loop;
  log_.Add("music", std::string(file));
}

void RecordingAudio::StopMusic() {
  music_.clear();
  log_.Add("music-stop", "");
}

unsigned RecordingAudio::PlayEffect(std::string_view file, bool loop) {
  const unsigned handle = nextHandle_++;
  // One-shot effects are not tracked, so stopping one by its handle erases nothing but is still
  // logged.
  if (loop) looping_.insert(handle);
  log_.Add(loop ? "effect-loop" : "effect", std::string(file));
  return handle;
}

void RecordingAudio::StopEffect(unsigned handle) {
  looping_.erase(handle);
  log_.Add("effect-stop", std::to_string(handle));
}

void RecordingAudio::StopAllEffects() {
  looping_.clear();
  log_.Add("effect-stop-all", "");
}

void RecordingAudio::PreloadEffect(std::string_view file) {
  preloaded_.emplace(file);
}

void RecordingAudio::UnloadEffect(std::string_view file) {
  preloaded_.erase(std::string(file));
}

}  // namespace dd
