#pragma once

#include <istream>
#include <optional>
#include <string>

#include "platform/engine/geometry.h"

namespace dd {

// One line of a headless script. Coordinates are design points (320 × 480, origin bottom left).
struct ScriptCommand {
  enum class Op {
    kWait,
    kFrames,
    kDown,
    kMove,
    kUp,
    kTap,
    kShot,
    kState,
    kEvents,
    kBackground,
    kForeground,
    kQuit,
  };
  Op op = Op::kQuit;
  long frames = 0;   // kWait (already rounded up to whole frames) and kFrames
  Vec2 point;        // kDown, kMove, kUp, kTap
  std::string file;  // kShot
};

constexpr int kFramesPerSecond = 60;

// The whole frames that cover the given seconds, rounded up; a hair over a frame boundary from
// decimal input ("wait 0.05") does not cost an extra frame.
long FramesForSeconds(double seconds);

// Parses one line. Blank lines and comments give an empty command; a bad line gives false and a
// message without the line number.
bool ParseScriptLine(const std::string& line, std::optional<ScriptCommand>* command,
                     std::string* error);

// Reads commands one line at a time as they arrive (a pipe works), skipping blanks and comments.
class ScriptReader {
 public:
  explicit ScriptReader(std::istream& in) : in_(in) {}
  enum class Status { kCommand, kEnd, kError };
  // On kError, *error holds "script:LINE: message".
  Status Next(ScriptCommand* command, std::string* error);
  int LineNumber() const { return line_; }

 private:
  std::istream& in_;
  int line_ = 0;
};

// "script:LINE: message", as a bad line is reported.
std::string ScriptError(int line, const std::string& message);

}  // namespace dd
