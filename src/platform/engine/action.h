#pragma once

#include <memory>

#include "platform/engine/block_pool.h"

namespace dd {

class Node;

constexpr int kNoActionTag = -1;

// A change of a node over time. Every action is a function of normalised time t in [0, 1]
// (Update), so sequences, repeats and easings compose by mapping time, and the time left over
// when one part ends flows into the next. A node steps its actions once a frame.
class Action : public std::enable_shared_from_this<Action> {
 public:
  virtual ~Action() = default;

  explicit Action(float duration);

  float Duration() const { return duration_; }
  int Tag() const { return tag_; }
  void SetTag(int tag) { tag_ = tag; }
  Node* Target() const { return target_; }
  long StartFrame() const { return startFrame_; }

  // Begins a fresh run on target; an action may be run again after it finished.
  virtual void Start(Node* target);
  // Leaves the target as it stands.
  virtual void Stop();
  // t is normalised time, 0 at the start and 1 at the end (eased time may overshoot).
  virtual void Update(float t) = 0;
  // A fresh copy that has never run, for running the same recipe on another node.
  virtual std::shared_ptr<Action> Clone() const = 0;

  // Advances by dt seconds of the action's own time; ends exactly at its duration.
  virtual void Step(float dt);
  virtual bool IsDone() const;
  // Seconds run past the end in the last step.
  double Overshoot() const;
  double Elapsed() const { return elapsed_; }

 protected:
  double elapsed_ = 0.0;

 private:
  friend class Node;
  float duration_;
  int tag_ = kNoActionTag;
  Node* target_ = nullptr;
  long startFrame_ = 0;
};

using ActionPtr = std::shared_ptr<Action>;
// The parts of a sequence or a spawn, and a node's running actions.
using ActionList = PooledVector<ActionPtr>;

// How many actions (parts of sequences and the like included) have been made since the
// program started, and how many were run on a node (RunAction); the benchmarks set a step's
// allocations beside them.
long ActionsMadeSoFar();
long ActionsStartedSoFar();
void CountActionStarted();

}  // namespace dd
