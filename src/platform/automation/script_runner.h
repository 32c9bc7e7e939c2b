#pragma once

#include <functional>
#include <iosfwd>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "platform/automation/call_log.h"
#include "platform/automation/script.h"
#include "platform/clock.h"

namespace dd {

class Director;

// What a headless session adds to the director: the game's run state, its lifecycle and the
// screenshots.
struct ScriptHooks {
  // The "run" object of the `state` line, while a run is on screen.
  std::function<std::optional<nlohmann::json>()> runState;
  // The game speed the `state` line reports; 1 without it.
  std::function<int()> speed;
  // Default: pause and resume the director.
  std::function<void()> background;
  std::function<void()> foreground;
  // Writes the current frame as a PNG; false with the reason when it cannot.
  std::function<bool(const std::string& file, std::string* error)> shot;
};

// Carries out a headless script against a director on a virtual clock. Only JSON lines go to
// `out`, each flushed at once so a driver can converse through a pipe.
class ScriptRunner {
 public:
  ScriptRunner(Director& director, VirtualClock& clock, CallLog& calls, std::ostream& out,
               ScriptHooks hooks);

  // Runs every command to `quit` or the end of input. Returns 0, or 2 after writing
  // "script:LINE: message" to `err` for a bad line or a command that could not be done.
  int Run(std::istream& script, std::ostream& err);

  // One command; false with a message (no line number) when it cannot be carried out.
  bool Execute(const ScriptCommand& command, std::string* error);
  bool QuitRequested() const { return quit_; }

  // Frames since the start, and one frame of exactly 1/60 s forwards.
  long Frames() const { return frames_; }
  void AdvanceFrames(long count);

  nlohmann::ordered_json StateLine() const;
  nlohmann::ordered_json EventsLine();

 private:
  bool TouchCommand(const ScriptCommand& command, std::string* error);
  void Print(const nlohmann::ordered_json& line);

  Director& director_;
  VirtualClock& clock_;
  CallLog& calls_;
  std::ostream& out_;
  ScriptHooks hooks_;
  long frames_ = 0;
  bool touchDown_ = false;
  bool quit_ = false;
};

}  // namespace dd
