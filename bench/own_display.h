// A display for the window benchmarks: the one in DISPLAY, or else an Xvfb of their own, for as
// long as the object lives.
#pragma once

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

extern char** environ;

namespace dd::bench {

class OwnDisplay {
 public:
  OwnDisplay() {
    if (std::getenv("DISPLAY")) return;
    const std::string name = ":" + std::to_string(150 + getpid() % 100);
    const char* argv[] = {"Xvfb",        name.c_str(), "-screen", "0",
                          "1024x768x24", "-nolisten",  "tcp",     nullptr};
    if (posix_spawnp(&xvfb_, "Xvfb", nullptr, nullptr, const_cast<char**>(argv), environ) != 0) {
      xvfb_ = 0;
      return;
    }
    setenv("DISPLAY", name.c_str(), 1);
    std::this_thread::sleep_for(std::chrono::seconds(1));
  }
  ~OwnDisplay() {
    if (xvfb_ > 0) {
      kill(xvfb_, SIGTERM);
      waitpid(xvfb_, nullptr, 0);
    }
  }
  OwnDisplay(const OwnDisplay&) = delete;
  OwnDisplay& operator=(const OwnDisplay&) = delete;

 private:
  pid_t xvfb_ = 0;
};

}  // namespace dd::bench
