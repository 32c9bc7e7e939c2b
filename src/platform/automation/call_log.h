#pragma once

#include <string>
#include <vector>

namespace dd {

// The audio and host calls of a session in the order they were made, each "<kind> <arg>"
// ("music bg_title_opening.mp3", "effect-stop 3", "host showIntersAd"). Shared by a
// RecordingAudio and a RecordingHost so the two kinds interleave as they happened.
class CallLog {
 public:
  void Add(const std::string& kind, const std::string& arg);
  // Everything since the last Take, oldest first.
  std::vector<std::string> Take();
  const std::vector<std::string>& Calls() const { return calls_; }
  // How many recorded calls (since the last Take) equal the given one exactly.
  int Count(const std::string& call) const;
  // A session whose calls nobody asks for (the headless autopilot's) keeps none: over thousands
  // of runs they would only pile up.
  void StopKeeping() {
    keeping_ = false;
    calls_.clear();
  }

 private:
  std::vector<std::string> calls_;
  bool keeping_ = true;
};

}  // namespace dd
