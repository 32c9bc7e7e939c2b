#include "platform/engine/action_instant.h"

#include "platform/engine/node.h"

namespace dd {

void InstantAction::Start(Node* target) {
  Action::Start(target);
  performed_ = false;
}

void InstantAction::Update(float t) {
  Node* target = Target();
  if (performed_ || !target || t < 1.0f) return;
  performed_ = true;
  Perform(*target);
}

std::shared_ptr<CallFunc> CallFunc::Create(std::function<void()> f) {
  return MakePooled<CallFunc>(std::move(f));
}

void CallFunc::Perform(Node&) {
  if (!f_) return;
  // The call-back may stop this very action and drop the last hold on it; held, it outlives
  // that, and its call-back with it, without a copy of what the call-back captured.
  const auto held = weak_from_this().lock();
  f_();
}

std::shared_ptr<CallFuncN> CallFuncN::Create(std::function<void(Node*)> f) {
  return MakePooled<CallFuncN>(std::move(f));
}

void CallFuncN::Perform(Node& target) {
  if (!f_) return;
  const auto held = weak_from_this().lock();
  f_(&target);
}

void Show::Perform(Node& target) {
  target.SetVisible(true);
}
void Hide::Perform(Node& target) {
  target.SetVisible(false);
}
void ToggleVisibility::Perform(Node& target) {
  target.SetVisible(!target.Visible());
}
void Place::Perform(Node& target) {
  target.SetPosition(position_);
}
void RemoveSelf::Perform(Node& target) {
  target.RemoveFromParent(cleanup_);
}

}  // namespace dd
