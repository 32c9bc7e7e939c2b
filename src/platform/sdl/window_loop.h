#pragma once

#include <functional>
#include <string>

#include "platform/engine/frame_clock.h"
#include "platform/engine/key_touch.h"

namespace dd {

class Director;
class SdlGraphicsSource;

struct WindowOptions {
  int width = 480;
  int height = 720;
  bool fullscreen = false;
  std::string title = "Dice Delve";
};

struct WindowCallbacks {
  // Runs once the window and its renderer exist: builds and runs the first scene.
  std::function<bool()> launch;
  std::function<void()> background;
  std::function<void()> foreground;
  // Runs once the first frame is on screen (what would delay it waits for this).
  std::function<void()> firstFrame;
  // Runs before every step of the game (the autopilot's touches come from here).
  std::function<void()> frame;
  // Steps of the game per frame shown (the game speed); one without it.
  std::function<int()> speed;
  // A key press or the start of a touch by the player, before the game sees it.
  std::function<void()> playerInput;
  // The sound key on a screen without the sound switch, and the speed key without its switch.
  std::function<void()> soundKey;
  std::function<void()> speedKey;
};

// Opens a resizable window and runs the director at 60 frames a second, each frame the game
// speed's number of steps, until the window is closed. Returns the exit status: 0, or 1 when no
// window could be opened.
int RunWindow(const WindowOptions& options, Director& director, SdlGraphicsSource& graphics,
              const WindowCallbacks& callbacks);

}  // namespace dd
