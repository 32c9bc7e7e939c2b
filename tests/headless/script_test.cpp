/*
 * Pins down the script language of headless play at two levels. ParseScriptLine is given single
 * lines and must return true with a command, true with no command for a line to skip, or false
 * with a message. ScriptReader takes a whole stream, passes over the skipped lines and hands out
 * one command per Next call until an error or the end. The tables hold the expected results, so a
 * change to the grammar or to a message's wording has to be made here too.
 */
#include "platform/automation/script.h"

#include <gtest/gtest.h>

#include <sstream>

namespace dd {
namespace {

using Op = ScriptCommand::Op;

// Fields a command does not use are still compared, so the parser must leave them at zero or
// empty: "state" expects 0 frames, the point 0,0 and no file.
struct GoodLine {
  const char* line;
  Op op;
  // Seconds become frames at 60 a second, rounded up: 2.5 gives 150, and 0.01 gives 0.6 and so 1.
  long frames;
  Vec2 point;
  // Outer spaces are trimmed but inner ones kept, so a name may hold spaces.
  const char* file;
};

TEST(ScriptLine, ParsesEveryCommand) {
  const GoodLine cases[] = {
      {"wait 1", Op::kWait, 60, {}, ""},
      {"wait 0.05", Op::kWait, 3, {}, ""},  // 3.0000000000000004 frames is still 3
      {"wait 0.01", Op::kWait, 1, {}, ""},  // part of a frame rounds up
      {"wait 0", Op::kWait, 0, {}, ""},
      {"wait 2.5  # comment", Op::kWait, 150, {}, ""},
      {"frames 7", Op::kFrames, 7, {}, ""},
      {"frames 0", Op::kFrames, 0, {}, ""},
      {"down 160 240", Op::kDown, 0, {160, 240}, ""},
      {"  move 0 480", Op::kMove, 0, {0, 480}, ""},
      {"up 320 0.5", Op::kUp, 0, {320, 0.5f}, ""},
      {"tap 42 50\r", Op::kTap, 0, {42, 50}, ""},
      {"shot out/title.png", Op::kShot, 0, {}, "out/title.png"},
      {"shot  my shots/a b.png  ", Op::kShot, 0, {}, "my shots/a b.png"},
      {"state", Op::kState, 0, {}, ""},
      {"events", Op::kEvents, 0, {}, ""},
      {"background", Op::kBackground, 0, {}, ""},
      {"foreground\t", Op::kForeground, 0, {}, ""},
      {"quit", Op::kQuit, 0, {}, ""},
  };
  for (const GoodLine& c : cases) {
    SCOPED_TRACE(c.line);
    std::optional<ScriptCommand> command;
    std::string error;
    ASSERT_TRUE(ParseScriptLine(c.line, &command, &error)) << error;
    // Must stop the test here, since reading an empty optional below would be undefined.
    ASSERT_TRUE(command.has_value());
    EXPECT_EQ(command->op, c.op);
    EXPECT_EQ(command->frames, c.frames);
    EXPECT_FLOAT_EQ(command->point.x, c.point.x);
    EXPECT_FLOAT_EQ(command->point.y, c.point.y);
    EXPECT_EQ(command->file, c.file);
  }
}

TEST(ScriptLine, BlankLinesAndCommentsAreSkipped) {
  // Success with an empty optional is what tells a skipped line from a bad one.
  for (const char* line : {"", "   ", "\t\r", "# tap 10 10", "   # a note"}) {
    std::optional<ScriptCommand> command;
    std::string error;
    EXPECT_TRUE(ParseScriptLine(line, &command, &error)) << line;
    EXPECT_FALSE(command.has_value()) << line;
  }
}

// Form is checked before range: "wait nan" gets the usage message, while "wait 1e9" is a number
// and gets the limit. The two limits agree, as 86400 seconds at 60 frames are 5184000.
TEST(ScriptLine, BadLinesSayWhatIsWrong) {
  const struct {
    const char* line;
    const char* message;
  } cases[] = {
      {"jump 1 2", "unknown command 'jump'"},
      {"Wait 1", "unknown command 'Wait'"},
      {"wait", "wait needs a number of seconds: wait S"},
      {"wait soon", "wait needs a number of seconds: wait S"},
      {"wait 1 2", "wait needs a number of seconds: wait S"},
      {"wait -1", "wait -1: seconds must be between 0 and 86400"},
      {"wait nan", "wait needs a number of seconds: wait S"},
      {"wait 1e9", "wait 1e9: seconds must be between 0 and 86400"},
      {"frames 1.5", "frames needs a whole number of frames: frames N"},
      {"frames -3", "frames needs a whole number of frames: frames N"},
      {"frames 99999999999", "frames 99999999999: at most 5184000 frames (a day)"},
      {"tap 10", "tap needs two numbers: tap X Y"},
      {"down 10 20 30", "down needs two numbers: down X Y"},
      {"move x 20", "move needs two numbers: move X Y"},
      {"up 321 20", "up 321 20 is outside the 320 x 480 design area (origin bottom left)"},
      {"tap 480 720", "tap 480 720 is outside the 320 x 480 design area (origin bottom left)"},
      {"tap 10 -1", "tap 10 -1 is outside the 320 x 480 design area (origin bottom left)"},
      {"shot", "shot needs a file name: shot FILE"},
      {"shot   # no file", "shot needs a file name: shot FILE"},
      {"state now", "state takes no arguments"},
      {"quit 0", "quit takes no arguments"},
  };
  for (const auto& c : cases) {
    std::optional<ScriptCommand> command;
    std::string error;
    EXPECT_FALSE(ParseScriptLine(c.line, &command, &error)) << c.line;
    EXPECT_EQ(error, c.message) << c.line;
  }
}

TEST(ScriptReader, CountsEveryLineAndStopsAtTheFirstBadOne) {
  std::istringstream in("# title\n\nwait 1\ntap 10 10\n   \nhop\nstate\n");
  ScriptReader reader(in);
  ScriptCommand command;
  std::string error;
  ASSERT_EQ(reader.Next(&command, &error), ScriptReader::Status::kCommand);
  EXPECT_EQ(command.op, Op::kWait);
  EXPECT_EQ(reader.LineNumber(), 3);
  ASSERT_EQ(reader.Next(&command, &error), ScriptReader::Status::kCommand);
  EXPECT_EQ(command.op, Op::kTap);
  ASSERT_EQ(reader.Next(&command, &error), ScriptReader::Status::kError);
  EXPECT_EQ(error, "script:6: unknown command 'hop'");
}

TEST(ScriptReader, EndsAtTheEndOfInputEvenWithoutANewline) {
  std::istringstream in("state\nevents");
  ScriptReader reader(in);
  ScriptCommand command;
  std::string error;
  EXPECT_EQ(reader.Next(&command, &error), ScriptReader::Status::kCommand);
  EXPECT_EQ(reader.Next(&command, &error), ScriptReader::Status::kCommand);
  EXPECT_EQ(command.op, Op::kEvents);
  // The end is reported by a call of its own, after the unterminated last line has been delivered
  // as a command.
  EXPECT_EQ(reader.Next(&command, &error), ScriptReader::Status::kEnd);
}

}  // namespace
}  // namespace dd
