#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "autoplay/screen_view.h"

namespace dd {

// One run as the autopilot lived it, from its first frame to its result screen.
struct RunRecord {
  int level = 0;
  int area = 0;
  int hero = 0;
  std::string result;  // "clear", "death" or "exit"
  double gameSeconds = 0;
  int goldGained = 0;
  int score = 0;
  int goldAfter = 0;     // the purse the result screen leaves
  int squaresMoved = 0;  // how far along the track the run got
};

// Tells runs apart by watching the screens go by.
class RunLog {
 public:
  // Looks at one screen at virtual time `now`; true when it closed a run.
  bool Watch(const ScreenView& view, double now);

  const std::vector<RunRecord>& Runs() const { return runs_; }
  bool InRun() const { return inRun_; }
  double LastRunEnd() const { return lastEnd_; }
  // The run (from 1) whose result screen led to the ending; 0 while it has not been shown.
  int EndingRun() const { return endingRun_; }

 private:
  std::vector<RunRecord> runs_;
  RunRecord current_;
  double startedAt_ = 0;
  double lastEnd_ = 0;
  bool inRun_ = false;
  bool closed_ = false;  // the result screen of the current run was seen
  int endingRun_ = 0;
};

// The run (from 1) that first cleared each area, in the order they fell.
struct FirstClear {
  int level = 0;
  int area = 0;
  int run = 0;
};
std::vector<FirstClear> FirstClears(const std::vector<RunRecord>& runs);

struct ReportTotals {
  double gameSeconds = 0;
  double wallSeconds = 0;
  std::string strategy;
  int endingRun = 0;  // 0: the ending was not reached
};

// {"runs": [...], "summary": {"runs", "clears", "deaths", "gameSeconds", "levelReached", ...,
// "endingRun", "firstClears": [{"level", "area", "run"}, ...]}}
nlohmann::ordered_json ReportJson(const std::vector<RunRecord>& runs, const ReportTotals& totals);

}  // namespace dd
