#pragma once

#include "platform/host.h"
#include "platform/log.h"

namespace dd {

// The desktop has no host application: an advertisement or a store page is only logged.
class DesktopHost final : public Host {
 public:
  void CallStatic(const std::string& method) override {
    LogInfo("host call '" + method + "' skipped: no host application on the desktop");
  }
};

}  // namespace dd
