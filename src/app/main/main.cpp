/*
 * Parses the command line, then runs the game headless, or in a window through the SDL side
 * obtained from LoadSdlSide().
 */
#include <cstdio>
#include <exception>

#include "app/command_line.h"
#include "app/game/game_hooks.h"
#include "app/run_headless.h"
#include "app/sdl_side.h"

namespace {

int RunInWindow(const dd::CommandLine& options, dd::GameHooks& game) {
  std::string error;
  // Null means the SDL side could not be loaded; the reason is then in error and the exit status
  // is 1.
  dd::SdlSide* side = dd::LoadSdlSide(&error);
  if (!side) {
    std::fprintf(stderr, "dice-delve: cannot open the window: %s\n", error.c_str());
    return 1;
  }
  return side->RunInWindow(options, game, nullptr);
}

}  // namespace

int main(int argc, char** argv) {
  const dd::CommandLineResult command = dd::ParseCommandLine(argc, argv);
  std::fputs(command.out.c_str(), stdout);
  std::fputs(command.err.c_str(), stderr);
  if (!command.run) return command.exitCode;

  int status = 1;
  try {
    std::unique_ptr<dd::GameHooks> game = dd::MakeGameHooks();
    status = command.options.headless ? dd::RunHeadless(command.options, *game)
                                      : RunInWindow(command.options, *game);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "dice-delve: %s\n", e.what());
  }
  // Runs after a caught exception too. The hooks lived inside the try block, so they are destroyed
  // before SDL is let go.
  dd::QuitSdlSide();
  return status;
}
