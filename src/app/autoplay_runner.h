#pragma once

#include <memory>

#include "app/command_line.h"

namespace dd {

class AutoplaySession;
class Director;
class ScriptRunner;

// The autopilot of --autoplay, playing by the table of --strategy at the director's controls;
// null after saying on stderr why the strategy cannot be used.
std::unique_ptr<AutoplaySession> StartAutopilot(const CommandLine& options, Director& director);

// Headless: the autopilot plays frame after frame on the virtual clock until --runs runs are over,
// then writes --report and --chart. Returns the exit status: 0, 1 when it got stuck or a file
// could not be written, 2 for a bad strategy.
int AutoplayHeadless(const CommandLine& options, Director& director, ScriptRunner& frames);

}  // namespace dd
