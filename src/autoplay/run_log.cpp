/*
 * Cuts a stream of screens into runs and turns the finished records into a report. RunLog::Watch
 * must see the screens in time order, as it keeps the open run between calls and files it when the
 * result screen appears. ReportJson then tallies those records and asks FirstClears for the first
 * win in each area.
 */
#include "autoplay/run_log.h"

#include <algorithm>

namespace dd {

bool RunLog::Watch(const ScreenView& view, double now) {
  // Taken once, at the first ending screen: the number of runs closed so far is also the number,
  // from 1, of the latest one.
  if (view.scene == "EndingScene" && endingRun_ == 0 && !runs_.empty()) {
    endingRun_ = static_cast<int>(runs_.size());
  }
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
  // The result screen stays up over many looks, so closed_ lets it file one record. inRun_ stays
  // true meanwhile, or the same map would open a second run.
  if (onRun && !closed_ && view.run->resultShown) {
    closed_ = true;
    // The boss is asked about first, so a run that killed it with 0 HP left is a "clear", not a
    // "death".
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
  // A settled screen of another scene has to be seen before the next run can open. A run left
  // without its result screen is dropped unrecorded.
  if (view.scene != "MapLayer" && !view.transition) inRun_ = false;
  return false;
}

std::vector<FirstClear> FirstClears(const std::vector<RunRecord>& runs) {
  std::vector<FirstClear> firsts;
  for (std::size_t i = 0; i < runs.size(); ++i) {
    const RunRecord& run = runs[i];
    if (run.result != "clear") continue;
    // Level and area together name a place. A death, a clear and another clear of the same place
    // give one entry, with run 2.
    const bool seen = std::any_of(firsts.begin(), firsts.end(), [&](const FirstClear& f) {
      return f.level == run.level && f.area == run.area;
    });
    if (!seen) firsts.push_back({run.level, run.area, static_cast<int>(i + 1)});
  }
  return firsts;
}

nlohmann::ordered_json ReportJson(const std::vector<RunRecord>& runs, const ReportTotals& totals) {
  // Made an array explicitly, so that no runs give [] rather than null.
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
    // Counts the level of every run, lost ones too.
    levelReached = std::max(levelReached, run.level);
  }
  nlohmann::ordered_json summary = {{"runs", runs.size()},
                                    {"clears", clears},
                                    {"deaths", deaths},
                                    {"gameSeconds", totals.gameSeconds},
                                    {"levelReached", levelReached},
                                    {"wallSeconds", totals.wallSeconds},
                                    {"strategy", totals.strategy}};
  summary["endingRun"] = totals.endingRun > 0 ? nlohmann::ordered_json(totals.endingRun) : nullptr;
  nlohmann::ordered_json firsts = nlohmann::ordered_json::array();
  for (const FirstClear& first : FirstClears(runs)) {
    firsts.push_back({{"level", first.level}, {"area", first.area}, {"run", first.run}});
  }
  summary["firstClears"] = firsts;
  return {{"runs", list}, {"summary", summary}};
}

}  // namespace dd
