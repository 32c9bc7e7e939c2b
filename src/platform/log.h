#pragma once

#include <string>

namespace dd {

enum class LogLevel { kDebug, kInfo, kWarning, kError };

// One line to stderr (and nowhere else); debug lines only when DICE_DELVE_DEBUG is set.
void Log(LogLevel level, const std::string& line);
inline void LogDebug(const std::string& line) { Log(LogLevel::kDebug, line); }
inline void LogInfo(const std::string& line) { Log(LogLevel::kInfo, line); }
inline void LogWarning(const std::string& line) { Log(LogLevel::kWarning, line); }
inline void LogError(const std::string& line) { Log(LogLevel::kError, line); }

// Tests silence or capture the log.
using LogSink = void (*)(LogLevel, const std::string&);
void SetLogSink(LogSink sink);

}  // namespace dd
