/*
 * Feeds an inner action a progress value bent by a curve. Start, Stop and Update reach the inner
 * action through the wrapper, so its own clock is not stepped here. The factories differ only in
 * the curve they pick and in what its second argument carries.
 */
#include "platform/engine/action_ease.h"

#include "platform/engine/easing.h"

namespace dd {

// The base is initialised before the members, so the duration is read before the move empties
// inner. A null inner gives duration zero.
EaseAction::EaseAction(ActionPtr inner, Curve curve, float param)
    : Action(inner ? inner->Duration() : 0.0f),
      inner_(std::move(inner)),
      curve_(curve),
      param_(param) {}

std::shared_ptr<EaseAction> EaseAction::Create(ActionPtr inner, Curve curve, float param) {
  return MakePooled<EaseAction>(std::move(inner), curve, param);
}

void EaseAction::Start(Node* target) {
  Action::Start(target);
  if (inner_) inner_->Start(target);
}

// Only an inner action that has a target is stopped, and it goes before the wrapper, the reverse
// of Start.
void EaseAction::Stop() {
  if (inner_ && inner_->Target()) inner_->Stop();
  Action::Stop();
}

// The curve's result goes on unclamped, so a value outside 0..1 reaches the inner action as it is.
void EaseAction::Update(float t) {
  if (inner_) inner_->Update(curve_(t, param_));
}

// The inner action is cloned too, because it keeps its own target and progress state; a shared one
// would mix up two runs.
ActionPtr EaseAction::Clone() const {
  return Create(inner_ ? inner_->Clone() : nullptr, curve_, param_);
}

namespace {

// Fits a one-argument curve to the two-argument Curve type. F is a template argument, so each
// instance is a plain function that a function pointer can hold.
template <float (*F)(float)>
float NoParam(float t, float) {
  return F(t);
}

}  // namespace

std::shared_ptr<EaseAction> EaseIn::Create(ActionPtr inner, float rate) {
  return EaseAction::Create(std::move(inner), easing::InRate, rate);
}
std::shared_ptr<EaseAction> EaseOut::Create(ActionPtr inner, float rate) {
  return EaseAction::Create(std::move(inner), easing::OutRate, rate);
}
std::shared_ptr<EaseAction> EaseInOut::Create(ActionPtr inner, float rate) {
  return EaseAction::Create(std::move(inner), easing::InOutRate, rate);
}
// The 0.0f only fills the parameter slot; NoParam drops it.
std::shared_ptr<EaseAction> EaseSineIn::Create(ActionPtr inner) {
  return EaseAction::Create(std::move(inner), NoParam<easing::SineIn>, 0.0f);
}
std::shared_ptr<EaseAction> EaseSineOut::Create(ActionPtr inner) {
  return EaseAction::Create(std::move(inner), NoParam<easing::SineOut>, 0.0f);
}
std::shared_ptr<EaseAction> EaseSineInOut::Create(ActionPtr inner) {
  return EaseAction::Create(std::move(inner), NoParam<easing::SineInOut>, 0.0f);
}
std::shared_ptr<EaseAction> EaseExponentialIn::Create(ActionPtr inner) {
  return EaseAction::Create(std::move(inner), NoParam<easing::ExponentialIn>, 0.0f);
}
std::shared_ptr<EaseAction> EaseExponentialOut::Create(ActionPtr inner) {
  return EaseAction::Create(std::move(inner), NoParam<easing::ExponentialOut>, 0.0f);
}
std::shared_ptr<EaseAction> EaseExponentialInOut::Create(ActionPtr inner) {
  return EaseAction::Create(std::move(inner), NoParam<easing::ExponentialInOut>, 0.0f);
}
std::shared_ptr<EaseAction> EaseBounceIn::Create(ActionPtr inner) {
  return EaseAction::Create(std::move(inner), NoParam<easing::BounceIn>, 0.0f);
}
std::shared_ptr<EaseAction> EaseBounceOut::Create(ActionPtr inner) {
  return EaseAction::Create(std::move(inner), NoParam<easing::BounceOut>, 0.0f);
}
std::shared_ptr<EaseAction> EaseBounceInOut::Create(ActionPtr inner) {
  return EaseAction::Create(std::move(inner), NoParam<easing::BounceInOut>, 0.0f);
}
std::shared_ptr<EaseAction> EaseElasticIn::Create(ActionPtr inner, float period) {
  return EaseAction::Create(std::move(inner), easing::ElasticIn, period);
}
std::shared_ptr<EaseAction> EaseElasticOut::Create(ActionPtr inner, float period) {
  return EaseAction::Create(std::move(inner), easing::ElasticOut, period);
}
std::shared_ptr<EaseAction> EaseElasticInOut::Create(ActionPtr inner, float period) {
  return EaseAction::Create(std::move(inner), easing::ElasticInOut, period);
}

}  // namespace dd
