#pragma once

#include <memory>
#include <string>

#include "platform/engine/node.h"

namespace dd {

// The root of a screen. It carries the class name of the game's layer ("RankScene"), which the
// headless `state` command reports.
class Scene : public Node {
 public:
  Scene();
  static std::shared_ptr<Scene> Create();
  static std::shared_ptr<Scene> Create(const std::string& className);

  const std::string& ClassName() const { return className_; }
  void SetClassName(const std::string& name) { className_ = name; }

 private:
  std::string className_;
};

}  // namespace dd
