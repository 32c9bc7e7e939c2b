/*
 * Computes each easing curve from its arguments alone, with no stored state. The in-out forms
 * split time at one half and play a shrunken in curve, then a shrunken out curve. Bounce in and
 * in-out are built from the bounce-out curve, so a change there alters all three.
 */
#include "platform/engine/easing.h"

#include <cmath>

namespace dd::easing {
namespace {
constexpr float kPi = 3.14159265358979f;
}

float Linear(float t) {
  return t;
}

float InRate(float t, float rate) {
  return std::pow(t, rate);
}

float OutRate(float t, float rate) {
  return std::pow(t, 1.0f / rate);
}

// With rate 2, t = 0.25 gives 0.5 · 0.5² = 0.125, and t = 0.75 gives the mirrored 0.875.
float InOutRate(float t, float rate) {
  t *= 2.0f;
  if (t < 1.0f) return 0.5f * std::pow(t, rate);
  return 1.0f - 0.5f * std::pow(2.0f - t, rate);
}

float SineIn(float t) {
  return 1.0f - std::cos(t * kPi * 0.5f);
}

float SineOut(float t) {
  return std::sin(t * kPi * 0.5f);
}

float SineInOut(float t) {
  return -0.5f * (std::cos(kPi * t) - 1.0f);
}

float ExponentialIn(float t) {
  // The power alone would give 2^-10, about 0.001, at t = 0; the test makes the start exact.
  return t <= 0.0f ? 0.0f : std::pow(2.0f, 10.0f * (t - 1.0f));
}

float ExponentialOut(float t) {
  return t >= 1.0f ? 1.0f : 1.0f - std::pow(2.0f, -10.0f * t);
}

float ExponentialInOut(float t) {
  if (t <= 0.0f || t >= 1.0f) return t <= 0.0f ? 0.0f : 1.0f;
  t *= 2.0f;
  if (t < 1.0f) return 0.5f * std::pow(2.0f, 10.0f * (t - 1.0f));
  return 0.5f * (2.0f - std::pow(2.0f, -10.0f * (t - 1.0f)));
}

// Four arcs of one parabola, each shifted and raised to meet its neighbour at 1: since 2.75² =
// 7.5625, the first ends at exactly 1 and the second dips to 0.75 before returning there.
float BounceOut(float t) {
  if (t < 1.0f / 2.75f) return 7.5625f * t * t;
  if (t < 2.0f / 2.75f) {
    t -= 1.5f / 2.75f;
    return 7.5625f * t * t + 0.75f;
  }
  if (t < 2.5f / 2.75f) {
    t -= 2.25f / 2.75f;
    return 7.5625f * t * t + 0.9375f;
  }
  t -= 2.625f / 2.75f;
  return 7.5625f * t * t + 0.984375f;
}

float BounceIn(float t) {
  return 1.0f - BounceOut(1.0f - t);
}

float BounceInOut(float t) {
  if (t < 0.5f) return 0.5f * BounceIn(t * 2.0f);
  return 0.5f * BounceOut(t * 2.0f - 1.0f) + 0.5f;
}

float ElasticIn(float t, float period) {
  if (t <= 0.0f || t >= 1.0f) return t <= 0.0f ? 0.0f : 1.0f;
  // A quarter-period shift puts the sine at -1 when the shifted t is 0, so the curve arrives at 1.
  // The period must not be zero.
  const float s = period / 4.0f;
  t -= 1.0f;
  return -std::pow(2.0f, 10.0f * t) * std::sin((t - s) * 2.0f * kPi / period);
}

float ElasticOut(float t, float period) {
  if (t <= 0.0f || t >= 1.0f) return t <= 0.0f ? 0.0f : 1.0f;
  const float s = period / 4.0f;
  return std::pow(2.0f, -10.0f * t) * std::sin((t - s) * 2.0f * kPi / period) + 1.0f;
}

float ElasticInOut(float t, float period) {
  if (t <= 0.0f || t >= 1.0f) return t <= 0.0f ? 0.0f : 1.0f;
  const float s = period / 4.0f;
  t = t * 2.0f - 1.0f;
  const float wave = std::sin((t - s) * 2.0f * kPi / period);
  if (t < 0.0f) return -0.5f * std::pow(2.0f, 10.0f * t) * wave;
  return 0.5f * std::pow(2.0f, -10.0f * t) * wave + 1.0f;
}

}  // namespace dd::easing
