#pragma once

#include <string_view>

namespace dd {

// Music and sound effects by file name. Names are the game's own ("bg_title_opening.mp3"); the
// backend finds the file under the asset folder. A missing file is silence and one log line.
class Audio {
 public:
  virtual ~Audio() = default;
  virtual void PlayMusic(std::string_view file, bool loop) = 0;
  virtual void StopMusic() = 0;
  // Returns a handle for StopEffect; 0 when nothing is playing.
  virtual unsigned PlayEffect(std::string_view file, bool loop) = 0;
  virtual void StopEffect(unsigned handle) = 0;
  virtual void StopAllEffects() = 0;
  virtual void PreloadEffect(std::string_view file) = 0;
  virtual void UnloadEffect(std::string_view file) = 0;
};

}  // namespace dd
