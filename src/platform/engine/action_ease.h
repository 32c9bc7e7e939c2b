/*
 * Drives one action through a curve function, with small factory structs to choose the curve. The
 * factories return a plain EaseAction, so an easing is told apart only by the function pointer and
 * parameter stored in it, and a clone keeps both.
 */
#pragma once

#include <memory>

#include "platform/engine/action.h"

namespace dd {

// Runs an inner action on an eased clock: the inner action sees f(t) instead of t.
class EaseAction : public Action {
 public:
  using Curve = float (*)(float t, float param);
  EaseAction(ActionPtr inner, Curve curve, float param);
  static std::shared_ptr<EaseAction> Create(ActionPtr inner, Curve curve, float param);
  void Start(Node* target) override;
  void Stop() override;
  void Update(float t) override;
  ActionPtr Clone() const override;

 private:
  // May be null; the wrapper then has zero duration and its calls skip the inner action.
  ActionPtr inner_;
  // Must point to a function when there is an inner action, since Update calls it.
  Curve curve_;
  // Passed to the curve on every update; its meaning depends on the curve: a rate, a period, or
  // ignored.
  float param_;
};

// The named easings the game uses.
struct EaseIn {
  static std::shared_ptr<EaseAction> Create(ActionPtr inner, float rate);
};
struct EaseOut {
  static std::shared_ptr<EaseAction> Create(ActionPtr inner, float rate);
};
struct EaseInOut {
  static std::shared_ptr<EaseAction> Create(ActionPtr inner, float rate);
};
struct EaseSineIn {
  static std::shared_ptr<EaseAction> Create(ActionPtr inner);
};
struct EaseSineOut {
  static std::shared_ptr<EaseAction> Create(ActionPtr inner);
};
struct EaseSineInOut {
  static std::shared_ptr<EaseAction> Create(ActionPtr inner);
};
struct EaseExponentialIn {
  static std::shared_ptr<EaseAction> Create(ActionPtr inner);
};
struct EaseExponentialOut {
  static std::shared_ptr<EaseAction> Create(ActionPtr inner);
};
struct EaseExponentialInOut {
  static std::shared_ptr<EaseAction> Create(ActionPtr inner);
};
struct EaseBounceIn {
  static std::shared_ptr<EaseAction> Create(ActionPtr inner);
};
struct EaseBounceOut {
  static std::shared_ptr<EaseAction> Create(ActionPtr inner);
};
struct EaseBounceInOut {
  static std::shared_ptr<EaseAction> Create(ActionPtr inner);
};
struct EaseElasticIn {
  static std::shared_ptr<EaseAction> Create(ActionPtr inner, float period = 0.3f);
};
struct EaseElasticOut {
  static std::shared_ptr<EaseAction> Create(ActionPtr inner, float period = 0.3f);
};
struct EaseElasticInOut {
  static std::shared_ptr<EaseAction> Create(ActionPtr inner, float period = 0.3f);
};

}  // namespace dd
