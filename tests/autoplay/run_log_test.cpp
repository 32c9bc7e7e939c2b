/*
 * Plays hand-made screens with their times into a run log and checks when a run starts, when it
 * ends and what is recorded of it. The log keeps its state between calls, so in the first three
 * tests the order and the times of the screens are the test itself. The report and chart tests
 * skip the screens and build run records directly, setting only the fields they check.
 */
#include "autoplay/run_log.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include "autoplay/chart/chart.h"
#include "support/temp_folder.h"

namespace dd {
namespace {

ScreenView Screen(const std::string& scene, std::optional<RunView> run = std::nullopt,
                  bool fading = false) {
  ScreenView view;
  view.scene = scene;
  view.transition = fading;
  view.run = run;
  return view;
}

// The fixed figures differ from one another, so a record that swapped two of them, such as the 250
// gained and the 900 in the purse, would fail the test.
RunView RunFields(bool result, bool boss, int hp) {
  RunView run;
  run.level = 3;
  run.area = 2;
  run.hero = 1;
  run.hp = hp;
  run.resultShown = result;
  run.bossKilled = boss;
  run.moneyGained = 250;
  run.totalScore = 4100;
  run.runMoney = 900;
  run.squaresMoved = 17;
  return run;
}

TEST(RunLog, ARunEndsOnItsResultScreenAndSaysHowItEnded) {
  struct Case {
    bool boss;
    int hp;
    const char* result;
  };
  // HP decides only when the boss still stands: 0 and -7 are both deaths, 12 is an exit.
  for (const Case& c : {Case{true, 40, "clear"}, Case{false, 0, "death"}, Case{false, -7, "death"},
                        Case{false, 12, "exit"}}) {
    RunLog log;
    EXPECT_FALSE(log.Watch(Screen("RankScene"), 5));
    // A screen still fading in does not start the run's clock. The run counts from 10, so it lasts
    // 70.5 - 10 = 60.5 seconds; counted from 6 it would be 64.5.
    EXPECT_FALSE(log.Watch(Screen("MapLayer", RunFields(false, false, 50), true), 6));
    EXPECT_FALSE(log.Watch(Screen("MapLayer", RunFields(false, false, 50)), 10));
    // The boss's fall or the hero's death does not end the run until the result screen shows.
    EXPECT_FALSE(log.Watch(Screen("MapLayer", RunFields(false, c.boss, c.hp)), 60));
    EXPECT_TRUE(log.Watch(Screen("MapLayer", RunFields(true, c.boss, c.hp)), 70.5));
    // The result screen stays up for a while: still one run.
    EXPECT_FALSE(log.Watch(Screen("MapLayer", RunFields(true, c.boss, c.hp)), 72));
    EXPECT_FALSE(log.Watch(Screen("Shop"), 73));

    ASSERT_EQ(log.Runs().size(), 1u);
    const RunRecord& run = log.Runs()[0];
    EXPECT_EQ(run.result, c.result);
    EXPECT_EQ(run.level, 3);
    EXPECT_EQ(run.area, 2);
    EXPECT_EQ(run.hero, 1);
    EXPECT_DOUBLE_EQ(run.gameSeconds, 60.5);
    EXPECT_EQ(run.goldGained, 250);
    EXPECT_EQ(run.score, 4100);
    EXPECT_EQ(run.goldAfter, 900);
    EXPECT_EQ(run.squaresMoved, 17);
  }
}

TEST(RunLog, TheNextRunStartsAfresh) {
  RunLog log;
  log.Watch(Screen("MapLayer", RunFields(false, false, 50)), 0);
  log.Watch(Screen("MapLayer", RunFields(true, true, 50)), 30);
  log.Watch(Screen("RankScene"), 31);
  log.Watch(Screen("MapLayer", RunFields(false, false, 50)), 40);
  // The second run is timed from its own first screen, 100 - 40 = 60, and the boss killed in the
  // first run must not turn this death into a clear.
  EXPECT_TRUE(log.Watch(Screen("MapLayer", RunFields(true, false, 0)), 100));
  ASSERT_EQ(log.Runs().size(), 2u);
  EXPECT_EQ(log.Runs()[1].result, "death");
  EXPECT_DOUBLE_EQ(log.Runs()[1].gameSeconds, 60);
}

TEST(RunLog, TheEndingIsTheRunWhoseResultLedThere) {
  RunLog log;
  log.Watch(Screen("MapLayer", RunFields(false, false, 50)), 0);
  log.Watch(Screen("EndingScene"), 5);
  // Runs are numbered from 1, which leaves 0 to mean none.
  EXPECT_EQ(log.EndingRun(), 0) << "no run has ended yet";
  for (int run = 0; run < 2; ++run) {
    log.Watch(Screen("MapLayer", RunFields(false, false, 50)), 10);
    log.Watch(Screen("MapLayer", RunFields(true, true, 50)), 20);
    log.Watch(Screen("RankScene"), 21);
  }
  log.Watch(Screen("EndingScene", std::nullopt, true), 22);
  log.Watch(Screen("EndingScene"), 23);
  // Another result screen and a second ending follow, yet the answer stays 2, the run before the
  // ending first seen.
  log.Watch(Screen("MapLayer", RunFields(true, true, 50)), 30);
  log.Watch(Screen("EndingScene"), 40);
  EXPECT_EQ(log.EndingRun(), 2);
}

TEST(RunLog, TheReportSumsItsRuns) {
  std::vector<RunRecord> runs(4);
  runs[0].level = 1, runs[0].result = "clear";
  runs[1].level = 2, runs[1].result = "death";
  // The highest level played counts as reached, even though this run ended in death.
  runs[2].level = 4, runs[2].result = "death";
  runs[3].level = 2, runs[3].result = "exit";
  ReportTotals totals;
  totals.gameSeconds = 600;
  totals.wallSeconds = 0.25;
  totals.strategy = "bold";
  const nlohmann::ordered_json report = ReportJson(runs, totals);
  ASSERT_EQ(report["runs"].size(), 4u);
  EXPECT_EQ(report["runs"][2]["level"], 4);
  EXPECT_EQ(report["runs"][3]["result"], "exit");
  const auto& summary = report["summary"];
  EXPECT_EQ(summary["runs"], 4);
  EXPECT_EQ(summary["clears"], 1);
  EXPECT_EQ(summary["deaths"], 2);
  // This comes from the totals passed in; the records here carry no times of their own.
  EXPECT_EQ(summary["gameSeconds"], 600);
  EXPECT_EQ(summary["levelReached"], 4);
  EXPECT_EQ(summary["strategy"], "bold");
  EXPECT_TRUE(summary["endingRun"].is_null());
  totals.endingRun = 3;
  EXPECT_EQ(ReportJson(runs, totals)["summary"]["endingRun"], 3);
}

TEST(RunLog, TheReportSaysWhenEachAreaFirstFell) {
  struct Run {
    int level, area;
    const char* result;
  };
  // A run's number is its place in this list, counting from 1. Area 2 of level 1 is lost in run 2
  // and falls in run 3, so 3 is reported; clearing it again in run 8 adds nothing.
  const Run played[] = {{1, 1, "clear"}, {1, 2, "death"}, {1, 2, "clear"}, {1, 1, "clear"},
                        {1, 3, "exit"},  {1, 3, "clear"}, {2, 1, "clear"}, {1, 2, "clear"}};
  std::vector<RunRecord> runs;
  for (const Run& run : played) {
    RunRecord record;
    record.level = run.level;
    record.area = run.area;
    record.result = run.result;
    runs.push_back(record);
  }
  const nlohmann::ordered_json firsts = ReportJson(runs, ReportTotals())["summary"]["firstClears"];
  // Lists of key and value pairs become objects and the outer list an array. The keys of
  // ordered_json keep their order, so that order is compared too.
  const nlohmann::ordered_json expected = {{{"level", 1}, {"area", 1}, {"run", 1}},
                                           {{"level", 1}, {"area", 2}, {"run", 3}},
                                           {{"level", 1}, {"area", 3}, {"run", 6}},
                                           {{"level", 2}, {"area", 1}, {"run", 7}}};
  EXPECT_EQ(firsts, expected);
}

TEST(Chart, IsAPictureOrAClearReason) {
  testing::TempFolder folder;
  std::vector<RunRecord> runs;
  for (int i = 0; i < 40; ++i) {
    RunRecord run;
    run.level = 1 + i / 10;
    // Runs 9, 19, 29 and 39 are clears, one for each level from 1 to 4; of the others, multiples
    // of 3 are exits and the rest deaths.
    run.result = i % 10 == 9 ? "clear" : i % 3 ? "death" : "exit";
    run.goldAfter = (i * 137) % 900 - 50;  // a hire can leave the purse below zero
    runs.push_back(run);
  }
  std::string error;
  const std::string file = folder.File("chart.png");
  ASSERT_TRUE(DrawChart(runs, "test", file, &error)) << error;
  // Cairo returns a surface even when reading fails, so the status has to be checked to know that
  // the file is a real PNG.
  cairo_surface_t* png = cairo_image_surface_create_from_png(file.c_str());
  EXPECT_EQ(cairo_surface_status(png), CAIRO_STATUS_SUCCESS);
  EXPECT_EQ(cairo_image_surface_get_width(png), 1000);
  EXPECT_EQ(cairo_image_surface_get_height(png), 1000);
  cairo_surface_destroy(png);

  EXPECT_TRUE(DrawChart({}, "no runs yet", folder.File("empty.png"), &error)) << error;
  // The folder was never created, so writing must fail and leave a reason in the error text.
  EXPECT_FALSE(DrawChart(runs, "test", folder.File("no-such-folder/chart.png"), &error));
  EXPECT_NE(error.find("cannot write the chart"), std::string::npos) << error;
}

}  // namespace
}  // namespace dd
