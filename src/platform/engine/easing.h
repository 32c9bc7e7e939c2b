#pragma once

// Easing curves: maps of normalised time t in [0, 1] with f(0) = 0 and f(1) = 1; elastic and
// bounce curves leave [0, 1] on the way.
namespace dd::easing {

float Linear(float t);
float InRate(float t, float rate);
float OutRate(float t, float rate);
float InOutRate(float t, float rate);
float SineIn(float t);
float SineOut(float t);
float SineInOut(float t);
float ExponentialIn(float t);
float ExponentialOut(float t);
float ExponentialInOut(float t);
float BounceIn(float t);
float BounceOut(float t);
float BounceInOut(float t);
float ElasticIn(float t, float period);
float ElasticOut(float t, float period);
float ElasticInOut(float t, float period);

}  // namespace dd::easing
