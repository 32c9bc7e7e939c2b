/*
 * Checks the easing curves as plain functions from time, 0 to 1, to progress. A table lets one
 * test run the same start and end checks on each entry; curves with a second parameter are wrapped
 * with a fixed value to fit the table's one-argument signature. The other test checks the shape of
 * chosen curves at chosen points.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/engine/easing.h"

namespace dd {
namespace {

struct Curve {
  const char* name;
  float (*f)(float);
};

float InRate2(float t) {
  return easing::InRate(t, 2.0f);
}
float OutRate4(float t) {
  return easing::OutRate(t, 4.0f);
}
float InOutRate3(float t) {
  return easing::InOutRate(t, 3.0f);
}
float ElasticIn04(float t) {
  return easing::ElasticIn(t, 0.4f);
}
float ElasticOut02(float t) {
  return easing::ElasticOut(t, 0.2f);
}
float ElasticInOut03(float t) {
  return easing::ElasticInOut(t, 0.3f);
}

const Curve kCurves[] = {
    {"linear", easing::Linear},
    {"in rate 2", InRate2},
    {"out rate 4", OutRate4},
    {"in-out rate 3", InOutRate3},
    {"sine in", easing::SineIn},
    {"sine out", easing::SineOut},
    {"sine in-out", easing::SineInOut},
    {"exponential in", easing::ExponentialIn},
    {"exponential out", easing::ExponentialOut},
    {"exponential in-out", easing::ExponentialInOut},
    {"bounce in", easing::BounceIn},
    {"bounce out", easing::BounceOut},
    {"bounce in-out", easing::BounceInOut},
    {"elastic in", ElasticIn04},
    {"elastic out", ElasticOut02},
    {"elastic in-out", ElasticInOut03},
};

TEST(Easing, EveryCurveStartsAtZeroAndEndsAtOne) {
  for (const auto& c : kCurves) {
    SCOPED_TRACE(c.name);
    EXPECT_NEAR(c.f(0.0f), 0.0f, 1e-5);
    EXPECT_NEAR(c.f(1.0f), 1.0f, 1e-5);
    // No jump at either end: a step inside stays close to the end value.
    EXPECT_NEAR(c.f(1e-6f), 0.0f, 0.05);
    // A float can still tell 1 - 1e-6 from 1, so this is not the end point over again.
    EXPECT_NEAR(c.f(1.0f - 1e-6f), 1.0f, 0.05);
  }
}

TEST(Easing, CurvesHaveTheirShape) {
  EXPECT_NEAR(easing::InRate(0.5f, 2.0f), 0.25f, 1e-6);
  // The rate works as a root here: 0.5 to the power 1/4 is about 0.84, ahead of linear.
  EXPECT_NEAR(easing::OutRate(0.5f, 4.0f), std::pow(0.5f, 0.25f), 1e-6);
  EXPECT_NEAR(easing::SineInOut(0.5f), 0.5f, 1e-6);
  EXPECT_LT(easing::SineIn(0.5f), 0.5f);
  EXPECT_GT(easing::SineOut(0.5f), 0.5f);
  EXPECT_GT(easing::ExponentialOut(0.5f), 0.95f);
  EXPECT_LT(easing::ExponentialIn(0.5f), 0.05f);
  // A bounce touches the ground between hops.
  EXPECT_NEAR(easing::BounceOut(1.0f / 2.75f), 1.0f, 1e-5);
  // Midway between the landings at 1 / 2.75 and 2 / 2.75, where the hop is farthest from 1.
  EXPECT_LT(easing::BounceOut(1.5f / 2.75f), 0.8f);
  // The elastic out overshoots its end and comes back.
  float highest = 0.0f;
  // Samples 0.01 to 0.99 for the peak, so the test need not know where it lies.
  for (int i = 1; i < 100; ++i) highest = std::max(highest, easing::ElasticOut(i / 100.0f, 0.4f));
  EXPECT_GT(highest, 1.05f);
}

}  // namespace
}  // namespace dd
