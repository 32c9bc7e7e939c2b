#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <optional>

#include "platform/automation/call_log.h"
#include "platform/clock.h"

namespace dd {

class Director;

// The objects of the automation's `state` and `events` lines, shared by a headless run and the
// browser page so both answer the same questions the same way.
using RunStateHook = std::function<std::optional<nlohmann::json>()>;

// {"time", "frame", "scene", "transition", "speed"} and, while a run is on screen, "run".
// `speed` is the player's game speed, which a window or page shows and a headless run reports.
nlohmann::ordered_json StateJson(const Director& director, const Clock& clock, long frames,
                                 int speed, const RunStateHook& runState);

// {"calls": [...]}: the audio and host calls since the last time, which it takes.
nlohmann::ordered_json EventsJson(CallLog& calls);

}  // namespace dd
