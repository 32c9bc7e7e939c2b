/*
 * Parses the command line, prints the parser's output and errors, and runs the game headless or in
 * a window.
 */
#include <SDL.h>

#include <cstdio>
#include <exception>

#include "app/command_line.h"
#include "app/game_hooks.h"
#include "app/run_headless.h"
#include "app/run_window.h"

int main(int argc, char** argv) {
  const dd::CommandLineResult command = dd::ParseCommandLine(argc, argv);
  std::fputs(command.out.c_str(), stdout);
  std::fputs(command.err.c_str(), stderr);
  if (!command.run) return command.exitCode;

  // Stays 1 if an exception ends the run. The hooks die with the try block, so they are gone
  // before SDL_Quit().
  int status = 1;
  try {
    std::unique_ptr<dd::GameHooks> game = dd::MakeGameHooks();
    status = command.options.headless ? dd::RunHeadless(command.options, *game)
                                      : dd::RunInWindow(command.options, *game);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "dice-delve: %s\n", e.what());
  }
  SDL_Quit();
  return status;
}
