#pragma once

#include <initializer_list>
#include <memory>
#include <vector>

#include "platform/engine/action.h"

namespace dd {

// One action after another; the time left over when one ends goes into the next, so a
// call-back between two parts acts on the very step its time is reached.
class Sequence : public Action {
 public:
  explicit Sequence(ActionList actions);
  static std::shared_ptr<Sequence> Create(std::initializer_list<ActionPtr> actions);
  static std::shared_ptr<Sequence> Create(ActionList actions);
  static std::shared_ptr<Sequence> Create(const std::vector<ActionPtr>& actions);
  void Start(Node* target) override;
  void Stop() override;
  void Update(float t) override;
  ActionPtr Clone() const override;

 private:
  ActionList actions_;
  std::size_t next_ = 0;
  double nextStart_ = 0.0;  // when the part at next_ begins, in seconds of the sequence
  bool partStarted_ = false;
};

// Actions side by side; it lasts as long as the longest.
class Spawn : public Action {
 public:
  explicit Spawn(ActionList actions);
  static std::shared_ptr<Spawn> Create(std::initializer_list<ActionPtr> actions);
  static std::shared_ptr<Spawn> Create(ActionList actions);
  static std::shared_ptr<Spawn> Create(const std::vector<ActionPtr>& actions);
  void Start(Node* target) override;
  void Stop() override;
  void Update(float t) override;
  ActionPtr Clone() const override;

 private:
  ActionList actions_;
  PooledVector<bool> finished_;
};

// The inner action `times` times in a row.
class Repeat : public Action {
 public:
  Repeat(ActionPtr inner, int times);
  static std::shared_ptr<Repeat> Create(ActionPtr inner, int times);
  void Start(Node* target) override;
  void Stop() override;
  void Update(float t) override;
  ActionPtr Clone() const override { return Create(inner_ ? inner_->Clone() : nullptr, times_); }

 private:
  ActionPtr inner_;
  int times_;
  int done_ = 0;
  bool innerStarted_ = false;
};

// The inner action again and again without drift: each round begins where the last one's
// time ran out. It never ends by itself and stands only at the top of a node's actions.
class RepeatForever : public Action {
 public:
  explicit RepeatForever(ActionPtr inner);
  static std::shared_ptr<RepeatForever> Create(ActionPtr inner);
  void Start(Node* target) override;
  void Stop() override;
  void Step(float dt) override;
  void Update(float) override {}
  bool IsDone() const override { return false; }
  ActionPtr Clone() const override { return Create(inner_ ? inner_->Clone() : nullptr); }

 private:
  ActionPtr inner_;
  double phase_ = 0.0;
};

}  // namespace dd
