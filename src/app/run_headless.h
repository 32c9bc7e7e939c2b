#pragma once

#include <functional>
#include <memory>

#include "app/command_line.h"
#include "app/game/game_hooks.h"
#include "platform/engine/renderer.h"

namespace dd {

// The game with no window and no audio device, on a virtual clock, driven by the script of
// --script. Returns the exit status: 0, 1 when the game cannot start, 2 for a bad script.
// `between`, when given, wraps the graphics source the game asks (a test compares sources).
using GraphicsWrapper = std::function<std::unique_ptr<GraphicsSource>(GraphicsSource& source)>;
int RunHeadless(const CommandLine& options, GameHooks& game,
                const GraphicsWrapper& between = nullptr);

}  // namespace dd
