/*
 * Draws three panels, one above the other, on a single image and writes it as a PNG. DrawChart()
 * sets up the cairo context and font, then calls one function per panel with its top and bottom
 * edge. Each panel finds its own largest value, gets a step from AxisStep() and turns values into
 * pixels by a scale, subtracting from the bottom because y grows downwards. Colour, font size and
 * line width stay as the last call left them, so each drawing step sets what it depends on.
 */
#include "autoplay/chart/chart.h"

#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

namespace dd {
namespace {

constexpr int kWidth = 1000;
constexpr int kHeight = 1000;
constexpr int kLevels = 10;
constexpr int kAreas = 3;
constexpr double kLeft = 90;
constexpr double kRight = kWidth - 30;

struct Colour {
  double r, g, b;
};
constexpr Colour kClear{0.20, 0.65, 0.30};
constexpr Colour kDeath{0.85, 0.20, 0.20};
constexpr Colour kExit{0.55, 0.55, 0.60};
constexpr Colour kGold{0.85, 0.62, 0.05};
constexpr Colour kInk{0.12, 0.12, 0.14};

void SetColour(cairo_t* cr, const Colour& c) {
  cairo_set_source_rgb(cr, c.r, c.g, c.b);
}

void Text(cairo_t* cr, double x, double y, const std::string& text, double size, bool centred) {
  cairo_set_font_size(cr, size);
  cairo_text_extents_t extents;
  cairo_text_extents(cr, text.c_str(), &extents);
  // Cairo starts the text at the pen position, so centring takes off half the width and the left
  // bearing. The extents depend on the font size, which must be set before measuring.
  cairo_move_to(cr, centred ? x - extents.width / 2 - extents.x_bearing : x, y);
  cairo_show_text(cr, text.c_str());
}

std::string Number(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.0f", value);
  return text;
}

// A round step for an axis that must reach `top` in about five steps.
double AxisStep(double top) {
  // The step grows 1, 2, 5, 10, 20 and so on. For a top of 37, steps of 1, 2 and 5 reach only 5,
  // 10 and 25, so 10 is returned.
  double step = 1;
  while (step * 5 < top) {
    for (double factor : {2.0, 2.5, 2.0}) {
      step *= factor;
      if (step * 5 >= top) break;
    }
  }
  return step;
}

void Legend(cairo_t* cr, double x, double y) {
  const std::pair<const char*, Colour> entries[] = {
      {"clear", kClear}, {"death", kDeath}, {"exit", kExit}};
  for (const auto& entry : entries) {
    SetColour(cr, entry.second);
    cairo_rectangle(cr, x, y - 12, 14, 14);
    cairo_fill(cr);
    SetColour(cr, kInk);
    Text(cr, x + 20, y, entry.first, 15, false);
    x += 90;
  }
}

// The y axis of a panel: round steps from 0 to at least `most`.
struct Axis {
  double step;
  double top;
};
// For 37 the step is 10 and the top is ceil(3.7) steps, or 40. The lower bound of 1 gives a panel
// without data an axis from 0 to 1 instead of a zero height to divide by.
Axis AxisTo(double most) {
  const double step = AxisStep(std::max(1.0, most));
  return {step, step * std::max(1.0, std::ceil(std::max(1.0, most) / step))};
}

void Gridlines(cairo_t* cr, const Axis& axis, double top, double bottom) {
  const double scale = (bottom - top) / axis.top;
  cairo_set_line_width(cr, 1);
  // The half allows for rounding so that the top line is drawn; steps are at least 1, so it never
  // adds a line beyond it.
  for (double v = 0; v <= axis.top + 0.5; v += axis.step) {
    const double y = bottom - v * scale;
    cairo_set_source_rgb(cr, 0.88, 0.88, 0.9);
    cairo_move_to(cr, kLeft, y);
    cairo_line_to(cr, kRight, y);
    cairo_stroke(cr);
    SetColour(cr, kInk);
    // Right-aligned roughly, at 8 pixels a digit: "40" starts at 90 - 10 - 16 = 64.
    Text(cr, kLeft - 10 - 8 * static_cast<double>(Number(v).size()), y + 5, Number(v), 13, false);
  }
}

void RunsPerLevel(cairo_t* cr, const std::vector<RunRecord>& runs, double top, double bottom) {
  std::array<std::array<int, 3>, kLevels> counts{};
  for (const RunRecord& run : runs) {
    // Levels outside 1 to 10 have no column and would index outside counts.
    if (run.level < 1 || run.level > kLevels) continue;
    // Whatever is neither clear nor death counts as an exit.
    const int kind = run.result == "clear" ? 0 : run.result == "death" ? 1 : 2;
    ++counts[static_cast<std::size_t>(run.level - 1)][static_cast<std::size_t>(kind)];
  }
  int most = 1;
  for (const auto& level : counts) most = std::max(most, level[0] + level[1] + level[2]);
  const Axis axis = AxisTo(most);
  const double scale = (bottom - top) / axis.top;

  SetColour(cr, kInk);
  Text(cr, kLeft, top - 14, "Runs per dungeon level", 18, false);
  // Three entries of 90 pixels each end at the right edge.
  Legend(cr, kRight - 270, top - 14);
  Gridlines(cr, axis, top, bottom);
  const double slot = (kRight - kLeft) / kLevels;
  const Colour colours[3] = {kClear, kDeath, kExit};
  for (int level = 0; level < kLevels; ++level) {
    // A slot is 88 pixels wide; the bar takes 64 % of it, with 18 % free on either side.
    const double x = kLeft + slot * level + slot * 0.18;
    double y = bottom;
    int total = 0;
    // Each part starts where the one below it ended, so y finishes at the top of the column, where
    // the total goes.
    for (int kind = 0; kind < 3; ++kind) {
      const int n = counts[static_cast<std::size_t>(level)][static_cast<std::size_t>(kind)];
      total += n;
      SetColour(cr, colours[kind]);
      cairo_rectangle(cr, x, y - n * scale, slot * 0.64, n * scale);
      cairo_fill(cr);
      y -= n * scale;
    }
    SetColour(cr, kInk);
    if (total > 0) Text(cr, x + slot * 0.32, y - 6, std::to_string(total), 14, true);
    Text(cr, x + slot * 0.32, bottom + 20, "Lv " + std::to_string(level + 1), 15, true);
  }
}

// One bar per area, as high as the run that first cleared it: the whole curve of the session.
void RunsToFirstClears(cairo_t* cr, const std::vector<RunRecord>& runs, double top, double bottom) {
  SetColour(cr, kInk);
  Text(cr, kLeft, top - 14, "Run of each area's first clear", 18, false);
  const std::vector<FirstClear> firsts = FirstClears(runs);
  int last = 1;
  for (const FirstClear& first : firsts) last = std::max(last, first.run);
  const Axis axis = AxisTo(last);
  Gridlines(cr, axis, top, bottom);
  const double scale = (bottom - top) / axis.top;
  const double slot = (kRight - kLeft) / (kLevels * kAreas);
  for (int level = 1; level <= kLevels; ++level) {
    for (int area = 1; area <= kAreas; ++area) {
      // Areas run on across levels: level 2, area 1 has index (2 - 1) * 3 + 0 = 3, the fourth
      // slot.
      const double x = kLeft + slot * ((level - 1) * kAreas + area - 1);
      const auto found = std::find_if(firsts.begin(), firsts.end(), [&](const FirstClear& f) {
        return f.level == level && f.area == area;
      });
      // An area not yet cleared gets no bar but keeps its slot, so the others do not shift.
      if (found != firsts.end()) {
        SetColour(cr, kClear);
        cairo_rectangle(cr, x + slot * 0.15, bottom - found->run * scale, slot * 0.7,
                        found->run * scale);
        cairo_fill(cr);
        SetColour(cr, kInk);
        Text(cr, x + slot / 2, bottom - found->run * scale - 5, std::to_string(found->run), 10,
             true);
      }
      SetColour(cr, kInk);
      // The middle area carries the label for its level's three slots.
      if (area == 2) Text(cr, x + slot / 2, bottom + 20, "Lv " + std::to_string(level), 15, true);
    }
  }
}

void GoldOverRuns(cairo_t* cr, const std::vector<RunRecord>& runs, double top, double bottom) {
  SetColour(cr, kInk);
  Text(cr, kLeft, top - 14, "Gold held after each run (lines: first clear of a level)", 18, false);
  int most = 1;
  // Starting at 0 keeps zero on the axis even when every purse is above it.
  int least = 0;
  for (const RunRecord& run : runs) {
    most = std::max(most, run.goldAfter);
    least = std::min(least, run.goldAfter);
  }
  const double step = AxisStep(most - least);
  const double axisBottom = least < 0 ? -step * ((-least + step - 1) / step) : 0;
  const double axisTop = axisBottom + step * std::max(1.0, (most - axisBottom + step - 1) / step);
  const double scale = (bottom - top) / (axisTop - axisBottom);
  const auto yOf = [&](double gold) { return bottom - (gold - axisBottom) * scale; };
  cairo_set_line_width(cr, 1);
  for (double v = axisBottom; v <= axisTop + 0.5; v += step) {
    cairo_set_source_rgb(cr, 0.88, 0.88, 0.9);
    cairo_move_to(cr, kLeft, yOf(v));
    cairo_line_to(cr, kRight, yOf(v));
    cairo_stroke(cr);
    SetColour(cr, kInk);
    Text(cr, kLeft - 10 - 8 * static_cast<double>(Number(v).size()), yOf(v) + 5, Number(v), 13,
         false);
  }
  // At least 1, so a session without runs does not divide by zero.
  const double count = std::max<double>(1, static_cast<double>(runs.size()));
  // The half centres each run in its share of the width: the first of 10 lies at 90 + 880 * 0.05 =
  // 134.
  const auto xOf = [&](double i) { return kLeft + (kRight - kLeft) * (i + 0.5) / count; };

  bool cleared[kLevels + 1] = {};
  cairo_set_font_size(cr, 12);
  for (std::size_t i = 0; i < runs.size(); ++i) {
    const RunRecord& run = runs[i];
    // The range check has to come before cleared[run.level], which has entries for 0 to 10 only.
    if (run.result != "clear" || run.level < 1 || run.level > kLevels || cleared[run.level]) {
      continue;
    }
    cleared[run.level] = true;
    SetColour(cr, kClear);
    cairo_set_line_width(cr, 1.5);
    cairo_move_to(cr, xOf(static_cast<double>(i)), top);
    cairo_line_to(cr, xOf(static_cast<double>(i)), bottom);
    cairo_stroke(cr);
    // Labels take turns on three rows 14 pixels apart, so neighbouring levels cleared in close
    // succession do not overprint each other.
    Text(cr, xOf(static_cast<double>(i)) + 3, top + 14 + 14 * ((run.level - 1) % 3),
         "Lv" + std::to_string(run.level), 12, false);
  }
  SetColour(cr, kGold);
  cairo_set_line_width(cr, 2.5);
  // Sharp corners would poke below the axis at a purse of a few coins.
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  for (std::size_t i = 0; i < runs.size(); ++i) {
    const double x = xOf(static_cast<double>(i));
    const double y = yOf(runs[i].goldAfter);
    if (i == 0) {
      cairo_move_to(cr, x, y);
    } else {
      cairo_line_to(cr, x, y);
    }
  }
  cairo_stroke(cr);
  SetColour(cr, kInk);
  Text(cr, (kLeft + kRight) / 2, bottom + 22, "run", 15, true);
  Text(cr, kLeft, bottom + 22, "1", 13, false);
  Text(cr, kRight - 30, bottom + 22, std::to_string(runs.size()), 13, false);
}

}  // namespace

bool DrawChart(const std::vector<RunRecord>& runs, const std::string& title,
               const std::string& file, std::string* error) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kWidth, kHeight);
  cairo_t* cr = cairo_create(surface);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);
  cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  SetColour(cr, kInk);
  Text(cr, kWidth / 2.0, 36, title, 20, true);
  // Each panel is 220 pixels high, with 90 between them for the axis labels and the next title.
  RunsPerLevel(cr, runs, 100, 320);
  RunsToFirstClears(cr, runs, 410, 630);
  GoldOverRuns(cr, runs, 720, 940);
  cairo_destroy(cr);
  const cairo_status_t status = cairo_surface_write_to_png(surface, file.c_str());
  // Cairo's static data may only be reset once no cairo object is left, so context and surface go
  // first and the status is kept for the check below.
  cairo_surface_destroy(surface);
  // Hand back the font caches the text took, so leak checkers see a clean exit.
  cairo_debug_reset_static_data();
  // Has to follow the cairo reset, since cairo's cached fonts hold on to fontconfig data.
  FcFini();
  if (status != CAIRO_STATUS_SUCCESS) {
    *error = "cannot write the chart '" + file + "': " + cairo_status_to_string(status);
    return false;
  }
  return true;
}

}  // namespace dd
