/*
 * Sends each line through one replaceable sink, at first the stderr writer below.
 */
#include "platform/log.h"

#include <cstdio>
#include <cstdlib>

namespace dd {
namespace {

void StderrSink(LogLevel level, const std::string& line) {
  static const bool debug = std::getenv("DICE_DELVE_DEBUG") != nullptr;
  if (level == LogLevel::kDebug && !debug) return;
  // Indexed by the level's value, so the order must follow LogLevel's: kWarning is 2 and picks
  // "warning".
  static const char* const kNames[] = {"debug", "info", "warning", "error"};
  std::fprintf(stderr, "dice-delve: %s: %s\n", kNames[static_cast<int>(level)], line.c_str());
}

LogSink g_sink = StderrSink;

}  // namespace

void Log(LogLevel level, const std::string& line) { g_sink(level, line); }

void SetLogSink(LogSink sink) { g_sink = sink ? sink : StderrSink; }

}  // namespace dd
