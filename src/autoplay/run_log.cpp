#include "autoplay/run_log.h"

#include <algorithm>

namespace dd {

bool RunLog::Watch(const ScreenView& view, double now) {
  const bool onRun = view.scene == "MapLayer" && view.run && !view.transition;
  if (onRun && !inRun_) {
    inRun_ = true;
    closed_ = false;
    startedAt_ = now;
    current_ = RunRecord();
    current_.level = view.run->level;
    current_.area = view.run->area;
    current_.hero = view.run->hero;
  }
  if (!inRun_) return false;
  if (onRun && !closed_ && view.run->resultShown) {
    closed_ = true;
    current_.result = view.run->bossKilled ? "clear" : view.run->hp <= 0 ? "death" : "exit";
    current_.gameSeconds = now - startedAt_;
    current_.goldGained = view.run->moneyGained;
    current_.score = view.run->totalScore;
    current_.goldAfter = view.run->runMoney;
    current_.squaresMoved = view.run->squaresMoved;
    runs_.push_back(current_);
    lastEnd_ = now;
    return true;
  }
  if (view.scene != "MapLayer" && !view.transition) inRun_ = false;
  return false;
}

nlohmann::ordered_json ReportJson(const std::vector<RunRecord>& runs, const ReportTotals& totals) {
  nlohmann::ordered_json list = nlohmann::ordered_json::array();
  int clears = 0;
  int deaths = 0;
  int levelReached = 0;
  for (const RunRecord& run : runs) {
    list.push_back({{"level", run.level},
                    {"area", run.area},
                    {"hero", run.hero},
                    {"result", run.result},
                    {"gameSeconds", run.gameSeconds},
                    {"goldGained", run.goldGained},
                    {"score", run.score},
                    {"goldAfter", run.goldAfter},
                    {"squaresMoved", run.squaresMoved}});
    clears += run.result == "clear";
    deaths += run.result == "death";
    levelReached = std::max(levelReached, run.level);
  }
  nlohmann::ordered_json summary = {{"runs", runs.size()},
                                    {"clears", clears},
                                    {"deaths", deaths},
                                    {"gameSeconds", totals.gameSeconds},
                                    {"levelReached", levelReached},
                                    {"wallSeconds", totals.wallSeconds},
                                    {"strategy", totals.strategy}};
  return {{"runs", list}, {"summary", summary}};
}

}  // namespace dd
