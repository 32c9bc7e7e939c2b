#pragma once

#include <string>

#include "platform/automation/call_log.h"
#include "platform/host.h"

namespace dd {

// Calls nothing and writes "host <method>" into a CallLog.
class RecordingHost final : public Host {
 public:
  explicit RecordingHost(CallLog& log) : log_(log) {}
  void CallStatic(const std::string& method) override { log_.Add("host", method); }

 private:
  CallLog& log_;
};

}  // namespace dd
