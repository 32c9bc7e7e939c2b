#pragma once

// Small sound-making parts shared by the effects and the music: oscillators, a noise source
// that is the same on every run, simple filters and envelopes.

#include <cmath>
#include <cstdint>
#include <vector>

#include "audio_out.h"

namespace dd::forge::dsp {

inline constexpr double kTau = 6.283185307179586;

// Same sequence on every run, so the build's output never changes.
class Noise {
 public:
  explicit Noise(std::uint32_t seed) : state_(seed * 2654435761u + 1) {}
  double Next() {
    state_ = state_ * 1664525u + 1013904223u;
    return (state_ >> 8) / double(1 << 23) - 1.0;
  }

 private:
  std::uint32_t state_;
};

// One-pole low-pass; cutoff in Hz.
class Lowpass {
 public:
  double Run(double in, double cutoff) {
    double a = 1 - std::exp(-kTau * cutoff / kSampleRate);
    y_ += a * (in - y_);
    return y_;
  }

 private:
  double y_ = 0;
};

// Resonant band-pass (biquad, constant peak gain).
class Bandpass {
 public:
  double Run(double in, double centre, double q) {
    double w = kTau * centre / kSampleRate;
    double alpha = std::sin(w) / (2 * q);
    double b0 = alpha, b2 = -alpha;
    double a0 = 1 + alpha, a1 = -2 * std::cos(w), a2 = 1 - alpha;
    double out = (b0 * in + b2 * x2_ - a1 * y1_ - a2 * y2_) / a0;
    x2_ = x1_;
    x1_ = in;
    y2_ = y1_;
    y1_ = out;
    return out;
  }

 private:
  double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

inline double Saw(double phase) {
  return 2 * (phase - std::floor(phase + 0.5));
}
inline double Square(double phase, double duty = 0.5) {
  return (phase - std::floor(phase)) < duty ? 1.0 : -1.0;
}
inline double Triangle(double phase) {
  return 2 * std::fabs(Saw(phase)) - 1;
}

// Attack then exponential decay with the given time constant, in seconds.
inline double Pluck(double t, double attack, double decay) {
  if (t < 0) return 0;
  if (t < attack) return t / attack;
  return std::exp(-(t - attack) / decay);
}

// Linear attack, hold, linear release over a note of the given length.
inline double Gate(double t, double length, double attack, double release) {
  if (t < 0 || t > length + release) return 0;
  double a = attack > 0 ? std::min(1.0, t / attack) : 1.0;
  double r = t > length ? 1 - (t - length) / release : 1.0;
  return a * r;
}

inline double Midi(double note) {
  return 440.0 * std::pow(2.0, (note - 69) / 12.0);
}

inline std::vector<float> Silence(double seconds) {
  return std::vector<float>(static_cast<size_t>(seconds * kSampleRate), 0.0f);
}

// Scales the whole sound so its loudest sample reaches the peak.
inline void Normalise(std::vector<float>& s, double peak) {
  float top = 0;
  for (float v : s) top = std::max(top, std::fabs(v));
  if (top <= 0) return;
  float k = static_cast<float>(peak / top);
  for (float& v : s) v *= k;
}

}  // namespace dd::forge::dsp
