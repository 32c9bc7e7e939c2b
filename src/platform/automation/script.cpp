/*
 * Turns script text into ScriptCommand values. ScriptReader::Next pulls lines from the stream and
 * hands each to ParseScriptLine, which cuts off the comment, splits the words, looks up the
 * keyword and checks the arguments that command takes. A failure travels up as false with a
 * message, to which Next adds the line number. Waits are converted from seconds here, so whoever
 * runs the commands deals in frames alone.
 */
#include "platform/automation/script.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <sstream>
#include <vector>

#include "platform/engine/design_size.h"

namespace dd {
namespace {

// A day of game time per command keeps a typo ("frames 6000000000") from hanging a test run.
constexpr double kMaxSeconds = 86400.0;
// 86400 s × 60 = 5184000, the figure the frames error message quotes, so the two must change
// together.
constexpr long kMaxFrames = static_cast<long>(kMaxSeconds) * kFramesPerSecond;

std::vector<std::string> SplitWords(const std::string& text) {
  std::vector<std::string> words;
  std::istringstream in(text);
  std::string word;
  while (in >> word) words.push_back(word);
  return words;
}

// Accepts the word only if strtod consumes all of it, so "5s" is refused, as are inf, nan and
// values out of range. *value is written on success only.
bool ParseNumber(const std::string& word, double* value) {
  if (word.empty()) return false;
  errno = 0;
  char* end = nullptr;
  const double parsed = std::strtod(word.c_str(), &end);
  if (errno != 0 || *end != '\0' || !std::isfinite(parsed)) return false;
  *value = parsed;
  return true;
}

bool ParseCount(const std::string& word, long* value) {
  // strtol accepts a sign itself, so "-5" and "+5" are turned away first. A number too big for
  // long is caught through errno.
  if (word.empty() || word[0] == '-' || word[0] == '+') return false;
  errno = 0;
  char* end = nullptr;
  const long parsed = std::strtol(word.c_str(), &end, 10);
  if (errno != 0 || *end != '\0') return false;
  *value = parsed;
  return true;
}

struct Keyword {
  const char* name;
  ScriptCommand::Op op;
};

const Keyword kKeywords[] = {
    {"wait", ScriptCommand::Op::kWait},
    {"frames", ScriptCommand::Op::kFrames},
    {"down", ScriptCommand::Op::kDown},
    {"move", ScriptCommand::Op::kMove},
    {"up", ScriptCommand::Op::kUp},
    {"tap", ScriptCommand::Op::kTap},
    {"shot", ScriptCommand::Op::kShot},
    {"state", ScriptCommand::Op::kState},
    {"events", ScriptCommand::Op::kEvents},
    {"background", ScriptCommand::Op::kBackground},
    {"foreground", ScriptCommand::Op::kForeground},
    {"quit", ScriptCommand::Op::kQuit},
};

bool ParsePoint(const std::string& name, const std::vector<std::string>& words, Vec2* point,
                std::string* error) {
  double x = 0.0;
  double y = 0.0;
  if (words.size() != 3 || !ParseNumber(words[1], &x) || !ParseNumber(words[2], &y)) {
    *error = name + " needs two numbers: " + name + " X Y";
    return false;
  }
  // The edges count as inside, so "0 0" passes. A nan would slip through these comparisons, but
  // ParseNumber has already refused it.
  if (x < 0.0 || x > kDesignWidth || y < 0.0 || y > kDesignHeight) {
    *error = name + " " + words[1] + " " + words[2] +
             " is outside the 320 x 480 design area (origin bottom left)";
    return false;
  }
  *point = {static_cast<float>(x), static_cast<float>(y)};
  return true;
}

}  // namespace

// ceil alone would raise a product such as 3.0000000001 to 4; less 1e-6 it gives 3, while 0.051 s,
// or 3.06 frames, still gives 4. Zero seconds gives 0.
long FramesForSeconds(double seconds) {
  return static_cast<long>(std::ceil(seconds * kFramesPerSecond - 1e-6));
}

bool ParseScriptLine(const std::string& rawLine, std::optional<ScriptCommand>* command,
                     std::string* error) {
  command->reset();
  // Without a # find returns npos and substr takes the whole line. The cut comes before any
  // command is known, so a shot file name cannot contain #.
  std::string line = rawLine.substr(0, rawLine.find('#'));
  const std::vector<std::string> words = SplitWords(line);
  if (words.empty()) return true;

  const std::string& name = words[0];
  const Keyword* keyword = nullptr;
  for (const Keyword& k : kKeywords) {
    if (name == k.name) keyword = &k;
  }
  if (!keyword) {
    *error = "unknown command '" + name + "'";
    return false;
  }

  // Filled aside and copied out after the checks, so a refused line leaves *command empty, as
  // reset above.
  ScriptCommand parsed;
  parsed.op = keyword->op;
  switch (parsed.op) {
    case ScriptCommand::Op::kWait: {
      double seconds = 0.0;
      if (words.size() != 2 || !ParseNumber(words[1], &seconds)) {
        *error = "wait needs a number of seconds: wait S";
        return false;
      }
      if (seconds < 0.0 || seconds > kMaxSeconds) {
        *error = "wait " + words[1] + ": seconds must be between 0 and 86400";
        return false;
      }
      // Converted after the range check, which keeps the result small enough for a long.
      parsed.frames = FramesForSeconds(seconds);
      break;
    }
    case ScriptCommand::Op::kFrames:
      if (words.size() != 2 || !ParseCount(words[1], &parsed.frames)) {
        *error = "frames needs a whole number of frames: frames N";
        return false;
      }
      // ParseCount refuses negative numbers, so the upper bound is the one left to check.
      if (parsed.frames > kMaxFrames) {
        *error = "frames " + words[1] + ": at most 5184000 frames (a day)";
        return false;
      }
      break;
    case ScriptCommand::Op::kDown:
    case ScriptCommand::Op::kMove:
    case ScriptCommand::Op::kUp:
    case ScriptCommand::Op::kTap:
      if (!ParsePoint(name, words, &parsed.point, error)) return false;
      break;
    case ScriptCommand::Op::kShot: {
      // The file name is the rest of the line, so it may hold spaces.
      const std::size_t start = line.find("shot") + 4;
      // The first word is exactly "shot", so the find above hits the command even if the file name
      // contains that word too. Blanks and a carriage return are trimmed at both ends: "shot  my
      // shot.png " gives "my shot.png".
      const std::size_t first = line.find_first_not_of(" \t\r", start);
      const std::size_t last = line.find_last_not_of(" \t\r");
      if (first == std::string::npos) {
        *error = "shot needs a file name: shot FILE";
        return false;
      }
      parsed.file = line.substr(first, last - first + 1);
      break;
    }
    default:
      if (words.size() != 1) {
        *error = name + " takes no arguments";
        return false;
      }
      break;
  }
  *command = parsed;
  return true;
}

std::string ScriptError(int line, const std::string& message) {
  return "script:" + std::to_string(line) + ": " + message;
}

ScriptReader::Status ScriptReader::Next(ScriptCommand* command, std::string* error) {
  std::string line;
  while (std::getline(in_, line)) {
    // Skipped lines are counted too, so the number in an error matches the line in the script,
    // starting at 1.
    ++line_;
    std::optional<ScriptCommand> parsed;
    std::string message;
    if (!ParseScriptLine(line, &parsed, &message)) {
      *error = ScriptError(line_, message);
      return Status::kError;
    }
    if (parsed) {
      *command = *parsed;
      return Status::kCommand;
    }
  }
  return Status::kEnd;
}

}  // namespace dd
