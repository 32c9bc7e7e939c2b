#pragma once

#include <string>

namespace dd {

// Music and sound effects by file name. Names are the game's own ("bg_title_opening.mp3"); the
// backend finds the file under the asset folder. A missing file is silence and one log line.
class Audio {
 public:
  virtual ~Audio() = default;
  virtual void PlayMusic(const std::string& file, bool loop) = 0;
  virtual void StopMusic() = 0;
  // Returns a handle for StopEffect; 0 when nothing is playing.
  virtual unsigned PlayEffect(const std::string& file, bool loop) = 0;
  virtual void StopEffect(unsigned handle) = 0;
  virtual void StopAllEffects() = 0;
  virtual void PreloadEffect(const std::string& file) = 0;
  virtual void UnloadEffect(const std::string& file) = 0;
};

}  // namespace dd
