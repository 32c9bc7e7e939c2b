/*
 * Plays a script against the director: Run reads one command at a time, Execute carries it out,
 * and AdvanceFrames moves the clock and the director forward together, so waits take game time and
 * not real time. TouchCommand keeps a single touch in the order down, move, up. State and events
 * go to the output as JSON lines, errors to the separate error stream.
 */
#include "platform/automation/script_runner.h"

#include <ostream>

#include "platform/automation/automation_json.h"
#include "platform/engine/director.h"

namespace dd {

ScriptRunner::ScriptRunner(Director& director, VirtualClock& clock, CallLog& calls,
                           std::ostream& out, ScriptHooks hooks)
    : director_(director), clock_(clock), calls_(calls), out_(out), hooks_(std::move(hooks)) {
  // Defaults for these two let Execute call them unchecked; the other hooks may be empty and are
  // tested where they are used. The lambdas hold this, so they depend on the runner staying in
  // place.
  if (!hooks_.background) hooks_.background = [this] { director_.Pause(); };
  if (!hooks_.foreground) hooks_.foreground = [this] { director_.Resume(); };
}

// Gives 0 at the end of the script or on quit, and 2 at the first line that fails to parse or run;
// nothing after that line is read.
int ScriptRunner::Run(std::istream& script, std::ostream& err) {
  ScriptReader reader(script);
  ScriptCommand command;
  std::string error;
  while (!quit_) {
    const ScriptReader::Status status = reader.Next(&command, &error);
    if (status == ScriptReader::Status::kEnd) break;
    // A command that fails to run gets its line number here, while an error from Next already has
    // one. Both then reach the report below.
    if (status == ScriptReader::Status::kCommand && !Execute(command, &error)) {
      error = ScriptError(reader.LineNumber(), error);
    } else if (status == ScriptReader::Status::kCommand) {
      continue;
    }
    err << error << std::endl;
    return 2;
  }
  return 0;
}

void ScriptRunner::AdvanceFrames(long count) {
  constexpr float kFrame = 1.0f / kFramesPerSecond;
  for (long i = 0; i < count; ++i) {
    // Raised before the clock is set, so the first frame brings the elapsed time to 1/60 s and
    // Step already sees the new time.
    ++frames_;
    // Set from the frame count rather than summed, so time() never lags a whole second behind
    // after a long run of 1/60 s steps.
    clock_.Advance(static_cast<double>(frames_) / kFramesPerSecond - clock_.Elapsed());
    director_.Step(kFrame);
  }
}

bool ScriptRunner::TouchCommand(const ScriptCommand& command, std::string* error) {
  using Op = ScriptCommand::Op;
  // A tap presses and releases within one command, so it counts as a start and leaves touchDown_
  // false.
  const bool starts = command.op == Op::kDown || command.op == Op::kTap;
  if (starts && touchDown_) {
    *error = "the touch is already down; send up first";
    return false;
  }
  if (!starts && !touchDown_) {
    *error = "no touch is down; send down first";
    return false;
  }
  switch (command.op) {
    case Op::kDown:
      touchDown_ = true;
      director_.Touch(TouchPhase::kBegan, command.point);
      break;
    case Op::kMove:
      director_.Touch(TouchPhase::kMoved, command.point);
      break;
    case Op::kUp:
      touchDown_ = false;
      director_.Touch(TouchPhase::kEnded, command.point);
      break;
    default:  // tap
      // The director steps once with the touch held and once after its release, so a tap costs two
      // frames.
      director_.Touch(TouchPhase::kBegan, command.point);
      AdvanceFrames(1);
      director_.Touch(TouchPhase::kEnded, command.point);
      AdvanceFrames(1);
      break;
  }
  return true;
}

bool ScriptRunner::Execute(const ScriptCommand& command, std::string* error) {
  using Op = ScriptCommand::Op;
  switch (command.op) {
    case Op::kWait:
    case Op::kFrames:
      AdvanceFrames(command.frames);
      return true;
    case Op::kDown:
    case Op::kMove:
    case Op::kUp:
    case Op::kTap:
      return TouchCommand(command, error);
    case Op::kShot:
      if (!hooks_.shot) {
        *error = "screenshots are not available";
        return false;
      }
      return hooks_.shot(command.file, error);
    case Op::kState:
      Print(StateLine());
      return true;
    case Op::kEvents:
      Print(EventsLine());
      return true;
    case Op::kBackground:
      hooks_.background();
      return true;
    case Op::kForeground:
      hooks_.foreground();
      return true;
    case Op::kQuit:
      quit_ = true;
      return true;
  }
  return true;
}

nlohmann::ordered_json ScriptRunner::StateLine() const {
  return StateJson(director_, clock_, frames_, hooks_.speed ? hooks_.speed() : 1, hooks_.runState);
}

// Empties the log, so a second events command straight after prints an empty list.
nlohmann::ordered_json ScriptRunner::EventsLine() {
  return EventsJson(calls_);
}

void ScriptRunner::Print(const nlohmann::ordered_json& line) {
  // endl flushes, so a program reading through a pipe gets each answer before the script goes on.
  out_ << line.dump() << std::endl;
}

}  // namespace dd
