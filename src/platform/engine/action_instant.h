/*
 * Actions that do their work in a single call rather than over time. The base class turns progress
 * into one Perform: Start arms it, and the first Update with a target and t at 1 or more fires it.
 * Subclasses supply Perform and Clone, and a clone is built from the stored settings, so it begins
 * unperformed.
 */
#pragma once

#include <functional>
#include <memory>

#include "platform/engine/action.h"
#include "platform/engine/geometry.h"

namespace dd {

// An action with no duration: it acts once, on the step that reaches it.
class InstantAction : public Action {
 public:
  InstantAction() : Action(0.0f) {}
  void Start(Node* target) override;
  // Marks the action performed before calling Perform, so an Update made from inside a call-back
  // does not fire it twice.
  void Update(float t) override;

 protected:
  virtual void Perform(Node& target) = 0;

 private:
  // Cleared by Start, so an action that is started again acts again.
  bool performed_ = false;
};

class CallFunc : public InstantAction {
 public:
  explicit CallFunc(std::function<void()> f) : f_(std::move(f)) {}
  static std::shared_ptr<CallFunc> Create(std::function<void()> f);
  // Copies the function object, captures included; what a captured pointer refers to is shared
  // with the clone.
  ActionPtr Clone() const override { return Create(f_); }

 protected:
  void Perform(Node& target) override;

 private:
  std::function<void()> f_;
};

// Hands the call-back the node the action runs on.
class CallFuncN : public InstantAction {
 public:
  explicit CallFuncN(std::function<void(Node*)> f) : f_(std::move(f)) {}
  static std::shared_ptr<CallFuncN> Create(std::function<void(Node*)> f);
  ActionPtr Clone() const override { return Create(f_); }

 protected:
  void Perform(Node& target) override;

 private:
  std::function<void(Node*)> f_;
};

class Show : public InstantAction {
 public:
  static std::shared_ptr<Show> Create() { return MakePooled<Show>(); }
  ActionPtr Clone() const override { return Create(); }

 protected:
  void Perform(Node& target) override;
};

class Hide : public InstantAction {
 public:
  static std::shared_ptr<Hide> Create() { return MakePooled<Hide>(); }
  ActionPtr Clone() const override { return Create(); }

 protected:
  void Perform(Node& target) override;
};

// The result depends on the state it finds, so a second Perform in one run would undo the first;
// performed_ prevents that.
class ToggleVisibility : public InstantAction {
 public:
  static std::shared_ptr<ToggleVisibility> Create() { return MakePooled<ToggleVisibility>(); }
  ActionPtr Clone() const override { return Create(); }

 protected:
  void Perform(Node& target) override;
};

class Place : public InstantAction {
 public:
  explicit Place(Vec2 p) : position_(p) {}
  static std::shared_ptr<Place> Create(Vec2 p) { return MakePooled<Place>(p); }
  ActionPtr Clone() const override { return Create(position_); }

 protected:
  void Perform(Node& target) override;

 private:
  Vec2 position_;
};

// Takes the node off its parent (stopping its actions, this one included, when cleanup is on).
class RemoveSelf : public InstantAction {
 public:
  explicit RemoveSelf(bool cleanup) : cleanup_(cleanup) {}
  static std::shared_ptr<RemoveSelf> Create(bool cleanup = true) {
    return MakePooled<RemoveSelf>(cleanup);
  }
  ActionPtr Clone() const override { return Create(cleanup_); }

 protected:
  void Perform(Node& target) override;

 private:
  bool cleanup_;
};

}  // namespace dd
