/*
 * Stands in for sound output: requests to play or stop go into a log, and the current music,
 * looping effects and preloaded files are kept as state. Preloading and unloading change that
 * state without a log entry.
 */
#include "platform/headless/recording_audio.h"

namespace dd {

void RecordingAudio::PlayMusic(const std::string& file, bool loop) {
  music_ = file;
  musicLoops_ = loop;
  log_.Add("music", file);
}

void RecordingAudio::StopMusic() {
  music_.clear();
  log_.Add("music-stop", "");
}

unsigned RecordingAudio::PlayEffect(const std::string& file, bool loop) {
  const unsigned handle = nextHandle_++;
  // One-shot effects are not tracked, so stopping one erases nothing but is still logged.
  if (loop) looping_.insert(handle);
  log_.Add(loop ? "effect-loop" : "effect", file);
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

void RecordingAudio::PreloadEffect(const std::string& file) {
  preloaded_.insert(file);
}

void RecordingAudio::UnloadEffect(const std::string& file) {
  preloaded_.erase(file);
}

}  // namespace dd
