#pragma once

#include <functional>

#include "app/command_line.h"
#include "app/game/game_hooks.h"

namespace dd {

// The game in a resizable window with sound, on the real clock. Returns the exit status.
// `shown` runs once the first frame is on screen (the cold-start benchmark times it).
int RunInWindow(const CommandLine& options, GameHooks& game,
                const std::function<void()>& shown = nullptr);

}  // namespace dd
