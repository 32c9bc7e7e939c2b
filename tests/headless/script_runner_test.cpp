/*
 * Runs short text scripts through a ScriptRunner and checks what they do to a Director, a virtual
 * clock and a call log. The fixture owns these and puts up a scene with a layer that records
 * touches. State and events lines go out as JSON, errors to a stream of their own; Run gives 0 for
 * a script that finishes or quits and 2 for one stopped by a bad line. Shots and run data come
 * from hooks the tests supply.
 */
#include "platform/automation/script_runner.h"

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "platform/engine/director.h"
#include "platform/engine/layer.h"
#include "platform/engine/scene.h"

namespace dd {
namespace {

// Notes every touch phase with the frame it arrived in.
class TouchLog : public Layer {
 public:
  struct Entry {
    char phase;
    long frame;
    Vec2 point;
  };
  explicit TouchLog(const Director& director) : director_(director) { SetTouchEnabled(true); }
  bool TouchBegan(Vec2 p) override { return Note('b', p); }
  void TouchMoved(Vec2 p) override { Note('m', p); }
  void TouchEnded(Vec2 p) override { Note('e', p); }
  std::vector<Entry> entries;

 private:
  // The true it returns makes TouchBegan accept the touch; the other handlers drop it. FrameCount
  // is read on arrival, so an entry shows how many frames were done before the touch.
  bool Note(char phase, Vec2 p) {
    entries.push_back({phase, director_.FrameCount(), p});
    return true;
  }
  const Director& director_;
};

class ScriptRunnerTest : public testing::Test {
 protected:
  ScriptRunnerTest() : clock_(1700000000) {
    auto scene = Scene::Create("RankScene");
    log_ = scene->AddChild(std::make_shared<TouchLog>(director_));
    director_.RunWithScene(scene);
  }

  ScriptRunner MakeRunner(ScriptHooks hooks = {}) {
    return ScriptRunner(director_, clock_, calls_, out_, std::move(hooks));
  }

  // Each call gets a new runner, but the director, clock and outputs are the fixture's, so their
  // state outlives the call.
  int Run(const std::string& script, ScriptHooks hooks = {}) {
    ScriptRunner runner = MakeRunner(std::move(hooks));
    std::istringstream in(script);
    return runner.Run(in, err_);
  }

  std::vector<std::string> OutLines() const {
    std::vector<std::string> lines;
    std::istringstream in(out_.str());
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }

  Director director_;
  VirtualClock clock_;
  CallLog calls_;
  std::ostringstream out_;
  std::ostringstream err_;
  TouchLog* log_ = nullptr;
};

TEST_F(ScriptRunnerTest, StateLinesCarryTheVirtualTimeFrameAndScene) {
  // Sixty frames make a second: wait 1 reaches frame 60, 59 more reach 119 with the clock unmoved,
  // and one more, frame 120, brings the next second.
  ASSERT_EQ(Run("state\nwait 1\nstate\nframes 59\nstate\nframes 1\nstate\n"), 0) << err_.str();
  EXPECT_EQ(
      OutLines(),
      (std::vector<std::string>{
          R"({"time":1700000000,"frame":0,"scene":"RankScene","transition":false,"speed":1})",
          R"({"time":1700000001,"frame":60,"scene":"RankScene","transition":false,"speed":1})",
          R"({"time":1700000001,"frame":119,"scene":"RankScene","transition":false,"speed":1})",
          R"({"time":1700000002,"frame":120,"scene":"RankScene","transition":false,"speed":1})",
      }));
  EXPECT_EQ(director_.FrameCount(), 120);
  EXPECT_EQ(err_.str(), "");
}

TEST_F(ScriptRunnerTest, AnHourOfFramesIsAnHourOfClockExactly) {
  ScriptRunner runner = MakeRunner();
  // That is 216000 frames, and the equality is exact, so a rounding error gathered frame by frame
  // would show. The 59 after it fall one short of a further second.
  runner.AdvanceFrames(3600L * 60);
  EXPECT_EQ(clock_.NowSeconds(), 1700000000 + 3600);
  runner.AdvanceFrames(59);
  EXPECT_EQ(clock_.NowSeconds(), 1700000000 + 3600);
}

TEST_F(ScriptRunnerTest, TouchesArriveInTheirFramesAndATapSpansTwo) {
  ASSERT_EQ(Run("down 10 20\nframes 1\nmove 30 40\nup 50 60\ntap 160 240\nstate\n"), 0)
      << err_.str();
  const auto& e = log_->entries;
  ASSERT_EQ(e.size(), 5u);
  const std::string phases = {e[0].phase, e[1].phase, e[2].phase, e[3].phase, e[4].phase};
  EXPECT_EQ(phases, "bmebe");
  EXPECT_EQ(e[0].frame, 0);
  EXPECT_EQ(e[1].frame, 1);
  EXPECT_EQ(e[2].frame, 1);
  EXPECT_FLOAT_EQ(e[2].point.x, 50);
  EXPECT_FLOAT_EQ(e[2].point.y, 60);
  EXPECT_EQ(e[3].frame, 1);  // the tap's down ...
  EXPECT_EQ(e[4].frame, 2);  // ... and its up one frame later
  // The tap starts at frame 1 and runs one more frame after its up at 2, so the state line reads
  // 3.
  EXPECT_NE(OutLines().at(0).find(R"("frame":3)"), std::string::npos);
}

TEST_F(ScriptRunnerTest, TouchesOutOfOrderStopTheScriptAtTheirLine) {
  const struct {
    const char* script;
    const char* error;
  } cases[] = {
      {"state\nmove 1 1\n", "script:2: no touch is down; send down first\n"},
      {"up 1 1\n", "script:1: no touch is down; send down first\n"},
      {"down 1 1\n# held\ndown 2 2\n", "script:3: the touch is already down; send up first\n"},
      {"down 1 1\ntap 2 2\n", "script:2: the touch is already down; send up first\n"},
  };
  for (const auto& c : cases) {
    std::ostringstream err;
    ScriptRunner runner = MakeRunner();
    std::istringstream in(c.script);
    EXPECT_EQ(runner.Run(in, err), 2) << c.script;
    EXPECT_EQ(err.str(), c.error) << c.script;
  }
}

TEST_F(ScriptRunnerTest, ABadLineStopsEverythingAfterIt) {
  EXPECT_EQ(Run("state\nfly 1\nstate\n"), 2);
  EXPECT_EQ(OutLines().size(), 1u);
  EXPECT_EQ(err_.str(), "script:2: unknown command 'fly'\n");
}

TEST_F(ScriptRunnerTest, QuitStopsBeforeTheRestIsEvenRead) {
  // The unknown command after quit gives no error, so lines are checked as they are reached and
  // not beforehand.
  EXPECT_EQ(Run("state\nquit\nfly away\nstate\n"), 0);
  EXPECT_EQ(OutLines().size(), 1u);
}

TEST_F(ScriptRunnerTest, EventsListTheCallsSinceTheLastEvents) {
  calls_.Add("music", "bg_title_opening.mp3");
  calls_.Add("host", "showIntersAd");
  ASSERT_EQ(Run("events\nevents\n"), 0);
  EXPECT_EQ(OutLines(), (std::vector<std::string>{
                            R"({"calls":["music bg_title_opening.mp3","host showIntersAd"]})",
                            R"({"calls":[]})"}));
}

TEST_F(ScriptRunnerTest, TheRunObjectIsAddedOnlyWhileTheGameReportsOne) {
  bool inRun = false;
  ScriptHooks hooks;
  hooks.runState = [&]() -> std::optional<nlohmann::json> {
    if (!inRun) return std::nullopt;
    return nlohmann::json{{"level", 3}, {"area", 2}};
  };
  // The runner gets a copy of the hooks, but the lambda holds inRun by reference, so the change
  // below still reaches it.
  ScriptRunner runner = MakeRunner(hooks);
  EXPECT_FALSE(runner.StateLine().contains("run"));
  inRun = true;
  const nlohmann::ordered_json line = runner.StateLine();
  EXPECT_EQ(line["run"]["level"], 3);
  EXPECT_EQ(line["run"]["area"], 2);
  // The contract's keys come first, in its order.
  EXPECT_EQ(line.dump().rfind(R"({"time":1700000000,"frame":0,"scene":"RankScene",)", 0), 0u);
}

TEST_F(ScriptRunnerTest, TheBackgroundStopsTheFrameLoopButNotTheClock) {
  // wait 2 adds 120 to the script's 3 frames, giving 123 and two full seconds, while the director
  // stays at 3 until foreground and ends at 4.
  ASSERT_EQ(Run("frames 3\nbackground\nwait 2\nstate\nforeground\nframes 1\n"), 0);
  EXPECT_EQ(director_.FrameCount(), 4);
  EXPECT_FALSE(director_.Paused());
  EXPECT_EQ(OutLines().at(0),
            R"({"time":1700000002,"frame":123,"scene":"RankScene","transition":false,"speed":1})");
}

TEST_F(ScriptRunnerTest, AShotThatFailsStopsTheScriptWithItsReason) {
  std::vector<std::string> shots;
  ScriptHooks hooks;
  hooks.shot = [&](const std::string& file, std::string* error) {
    shots.push_back(file);
    if (file == "bad.png") {
      *error = "cannot write 'bad.png'";
      return false;
    }
    return true;
  };
  // The whole rest of the line is the file name, spaces included. The hook is never asked for the
  // third file.
  EXPECT_EQ(Run("shot a b.png\nshot bad.png\nshot never.png\n", hooks), 2);
  EXPECT_EQ(shots, (std::vector<std::string>{"a b.png", "bad.png"}));
  EXPECT_EQ(err_.str(), "script:2: cannot write 'bad.png'\n");
}

}  // namespace
}  // namespace dd
