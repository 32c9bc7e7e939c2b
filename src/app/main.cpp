#include <cstdio>

#include "app/command_line.h"

int main(int argc, char** argv) {
  const dd::CommandLineResult command = dd::ParseCommandLine(argc, argv);
  std::fputs(command.out.c_str(), stdout);
  std::fputs(command.err.c_str(), stderr);
  if (!command.run) return command.exitCode;
  return 0;
}
