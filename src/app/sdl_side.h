#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/game/game_hooks.h"
#include "autoplay/run_log.h"

namespace dd {

class Director;

// Everything the game needs SDL, SDL_image, SDL_mixer, SDL_ttf or cairo for. It is built as a
// module of its own that the game loads only on the first use, so a headless run that takes no
// screenshot starts without loading those libraries (and the ninety more they pull in).
class SdlSide {
 public:
  virtual ~SdlSide() = default;

  // The game in its window; see run_window.h.
  virtual int RunInWindow(const CommandLine& options, GameHooks& game,
                          const std::function<void()>& shown) = 0;
  // Writes the director's frame as a PNG of the given size, drawing pictures from the asset
  // folders. False with the reason when it cannot.
  virtual bool Shot(const Director& director, int width, int height,
                    const std::vector<std::string>& assetFolders, const std::string& file,
                    std::string* error) = 0;
  // The autopilot's balance chart; see autoplay/chart.h.
  virtual bool DrawChart(const std::vector<RunRecord>& runs, const std::string& title,
                         const std::string& file, std::string* error) = 0;
  // Lets SDL go, once, before the program ends.
  virtual void Quit() = 0;
};

// The SDL side, loaded on the first call; null with the reason when it cannot be loaded.
SdlSide* LoadSdlSide(std::string* error);
// Lets SDL go if the SDL side was ever loaded.
void QuitSdlSide();

}  // namespace dd
