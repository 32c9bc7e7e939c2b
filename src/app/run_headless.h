#pragma once

#include "app/command_line.h"
#include "app/game_hooks.h"

namespace dd {

// The game with no window and no audio device, on a virtual clock, driven by the script of
// --script. Returns the exit status: 0, 1 when the game cannot start, 2 for a bad script.
int RunHeadless(const CommandLine& options, GameHooks& game);

}  // namespace dd
