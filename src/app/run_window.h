#pragma once

#include "app/command_line.h"
#include "app/game_hooks.h"

namespace dd {

// The game in a resizable window with sound, on the real clock. Returns the exit status.
int RunInWindow(const CommandLine& options, GameHooks& game);

}  // namespace dd
