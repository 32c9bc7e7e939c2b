/*
 * Builds the objects behind the state and events lines; ordered_json keeps keys in the order they
 * are assigned, so the order of the statements is the order of the output.
 */
#include "platform/automation/automation_json.h"

#include "platform/engine/director.h"
#include "platform/engine/scene.h"

namespace dd {

nlohmann::ordered_json StateJson(const Director& director, const Clock& clock, long frames,
                                 int speed, const RunStateHook& runState) {
  Scene* scene = director.RunningScene();
  nlohmann::ordered_json line;
  line["time"] = clock.NowSeconds();
  line["frame"] = frames;
  line["scene"] = scene ? scene->ClassName() : "";
  line["transition"] = director.InTransition();
  line["speed"] = speed;
  // A hook that returns nullopt leaves "run" out of the line altogether.
  if (scene && runState) {
    if (std::optional<nlohmann::json> run = runState()) {
      line["run"] = nlohmann::ordered_json(*run);
    }
  }
  return line;
}

nlohmann::ordered_json EventsJson(CallLog& calls) {
  nlohmann::ordered_json line;
  line["calls"] = calls.Take();
  return line;
}

}  // namespace dd
