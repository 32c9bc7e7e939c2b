#pragma once

#include <string>
#include <vector>

#include "autoplay/run_log.h"

namespace dd {

// Draws the balance chart of a session as a PNG: the runs of each dungeon level split into
// clears, deaths and exits, and the gold held after each run with the first clear of each level
// marked. False with the reason when the file cannot be written.
bool DrawChart(const std::vector<RunRecord>& runs, const std::string& title,
               const std::string& file, std::string* error);

}  // namespace dd
