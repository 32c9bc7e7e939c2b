#pragma once

#include <string>

namespace dd {

// The host application around the game: "showIntersAd" and "execURLNoAdVer". A desktop build
// has no host, so the calls are logged and otherwise do nothing.
class Host {
 public:
  virtual ~Host() = default;
  virtual void CallStatic(const std::string& method) = 0;
};

}  // namespace dd
