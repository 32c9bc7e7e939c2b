// The game's sound effects, each made from scratch: short, dry and easy to tell apart.

#include <algorithm>
#include <functional>
#include <map>
#include <string>

#include "audio_out.h"
#include "dsp.h"

namespace dd::forge {

namespace {

using namespace dsp;

using Samples = std::vector<float>;

// Turns a sample index into seconds. Helpers that start partway in pass i - from, so each layer's
// envelope runs from its own zero.
double T(size_t i) {
  return double(i) / kSampleRate;
}

// A struck bell or coin: a few inharmonic partials, each dying away.
void Bell(Samples& s, double start, double freq, double decay, double gain) {
  // The ratios are not whole numbers, which makes the tone metallic instead of string-like.
  // Partial k decays with time constant decay / (k + 1), so a decay of 0.12 gives 0.12, 0.06 and
  // 0.04 s and the high partials die first.
  const double ratios[] = {1.0, 2.76, 5.4};
  const double weights[] = {1.0, 0.45, 0.2};
  size_t from = static_cast<size_t>(start * kSampleRate);
  // Rings on to the end of the buffer, so the length the caller gave Silence decides where the
  // tail is cut.
  for (size_t i = from; i < s.size(); ++i) {
    double t = T(i - from);
    double v = 0;
    for (int k = 0; k < 3; ++k)
      v += weights[k] * std::sin(kTau * freq * ratios[k] * t) * std::exp(-t * (k + 1) / decay);
    // The 2 ms ramp starts the strike from zero, so it does not click when mixed over other
    // layers.
    s[i] += float(gain * v * std::min(1.0, t / 0.002));
  }
}

// A short knock of filtered noise, like wood on wood.
void Knock(Samples& s, double start, double centre, double length, double gain,
           std::uint32_t seed) {
  Noise n(seed);
  Bandpass bp;
  size_t from = static_cast<size_t>(start * kSampleRate);
  // The extra 0.05 s leaves room for the decay after the nominal length. A 0.02 s knock spans 0.07
  // s, or less if the buffer ends first.
  size_t to = std::min(s.size(), from + static_cast<size_t>((length + 0.05) * kSampleRate));
  for (size_t i = from; i < to; ++i) {
    double t = T(i - from);
    s[i] += float(gain * bp.Run(n.Next(), centre, 4) * std::exp(-t / (length / 3)) * 4);
  }
}

// A falling sine: the body of thumps and hits.
void Thump(Samples& s, double start, double f0, double f1, double length, double gain) {
  size_t from = static_cast<size_t>(start * kSampleRate);
  double phase = 0;
  for (size_t i = from; i < s.size(); ++i) {
    double t = T(i - from);
    // By three lengths the envelope is down to about 5%, so the rest is skipped.
    if (t > length * 3) break;
    double f = f1 + (f0 - f1) * std::exp(-t / (length / 3));
    // Phase is summed sample by sample because the frequency keeps changing; this keeps the wave
    // continuous while the pitch falls from f0 towards f1.
    phase += f / kSampleRate;
    s[i] += float(gain * std::sin(kTau * phase) * std::exp(-t / length));
  }
}

// Noise swept through a band-pass from one centre to another.
void Whoosh(Samples& s, double start, double length, double c0, double c1, double gain,
            std::uint32_t seed) {
  Noise n(seed);
  Bandpass bp;
  size_t from = static_cast<size_t>(start * kSampleRate);
  size_t to = std::min(s.size(), from + static_cast<size_t>(length * kSampleRate));
  for (size_t i = from; i < to; ++i) {
    double p = double(i - from) / (to - from);
    // The sweep moves by equal ratios, not equal steps: 500 to 3200 passes about 1265 halfway.
    // Both centres must be above zero.
    double centre = c0 * std::pow(c1 / c0, p);
    // A half sine, silent at both ends and loudest in the middle, so no separate fade is needed.
    double env = std::sin(M_PI * p);
    s[i] += float(gain * bp.Run(n.Next(), centre, 2.5) * env * 3);
  }
}

Samples Click() {
  // The buffer fixes the effect's length. Layers are added into it with += and stop at its end, so
  // a layer moved later may need a longer buffer.
  Samples s = Silence(0.09);
  Knock(s, 0, 2400, 0.02, 0.6, 1);
  Thump(s, 0, 1400, 900, 0.015, 0.5);
  return s;
}

Samples Coin() {
  Samples s = Silence(0.45);
  Bell(s, 0, 1568, 0.12, 0.5);
  Bell(s, 0.07, 2093, 0.2, 0.5);
  return s;
}

Samples DiceRoll() {
  Samples s = Silence(0.8);
  Noise pick(7);
  double t = 0;
  for (int i = 0; t < 0.62; ++i) {
    Knock(s, t, 1200 + 800 * (pick.Next() + 1) / 2, 0.03, 0.7 * (1 - t), 100 + i);
    // The gap grows with t, so the rattle slows as the dice settle: the fixed part is 0.035 s at
    // the start and 0.065 s by t = 0.6. The random part varies it.
    t += 0.035 + 0.05 * t + 0.02 * (pick.Next() + 1);
  }
  return s;
}

// Adds what rings past the loop's length back onto its start.
void WrapTail(Samples& s, double length) {
  // The buffer must be at least one loop long, and the tail no longer than the loop, for the whole
  // tail to land in the part that is kept.
  const size_t loop = static_cast<size_t>(length * kSampleRate);
  for (size_t i = loop; i < s.size(); ++i) s[i - loop] += s[i];
  s.resize(loop);
}

// The reels' loop: evenly spaced ticks over a whir, so the loop has no seam.
Samples ReelSpin() {
  const double length = 1.0;
  Samples s = Silence(length + 0.1);
  // Ticks sit 1/12 s apart, so the gap from the last one round to the first equals the others.
  // Changing the count or the length keeps this, as both feed the spacing.
  for (int i = 0; i < 12; ++i) Knock(s, i * length / 12, 3000, 0.012, 0.45, 200 + i);
  for (size_t i = 0; i < s.size(); ++i) {
    double t = T(i);
    // The whir stops at the loop point; otherwise WrapTail would add its extra 0.1 s over the
    // start and double it there. In one second 110 saw cycles and 12 swells both come out whole,
    // so the ends meet.
    if (t < length) s[i] += float(0.08 * Saw(t * 110) * (0.6 + 0.4 * std::sin(kTau * 12 * t)));
  }
  WrapTail(s, length);
  return s;
}

Samples ReelStop() {
  Samples s = Silence(0.4);
  Thump(s, 0, 220, 90, 0.05, 0.8);
  Knock(s, 0, 900, 0.03, 0.6, 300);
  Bell(s, 0.03, 1318, 0.1, 0.3);
  return s;
}

Samples Swing() {
  Samples s = Silence(0.3);
  Whoosh(s, 0, 0.26, 500, 3200, 0.7, 400);
  return s;
}

Samples HeroHit() {
  Samples s = Silence(0.32);
  Thump(s, 0, 160, 50, 0.07, 0.9);
  Knock(s, 0, 1800, 0.05, 0.7, 500);
  return s;
}

Samples MonsterHit() {
  Samples s = Silence(0.5);
  Thump(s, 0, 110, 35, 0.1, 1.0);
  Noise n(600);
  Lowpass lp;
  for (size_t i = 0; i < s.size(); ++i) {
    double t = T(i);
    // The 22 Hz wobble multiplies t, so the pitch swings wider as the growl goes on, while the
    // envelope fades it.
    double growl = Saw(t * (70 + 15 * std::sin(kTau * 22 * t))) * std::exp(-t / 0.15);
    s[i] += float(0.35 * lp.Run(growl + 0.5 * n.Next(), 900));
  }
  return s;
}

Samples Potion() {
  Samples s = Silence(0.7);
  const double starts[] = {0.0, 0.09, 0.17, 0.26, 0.33};
  for (int k = 0; k < 5; ++k) {
    size_t from = static_cast<size_t>(starts[k] * kSampleRate);
    double phase = 0;
    for (size_t i = from; i < s.size() && T(i - from) < 0.08; ++i) {
      double t = T(i - from);
      // Each bubble chirps upwards by 200 Hz over its 0.08 s, and each starts 90 Hz above the one
      // before: the first goes from 400 to 600, the last from 760 to 960.
      phase += (400 + k * 90 + 2500 * t) / kSampleRate;
      s[i] += float(0.5 * std::sin(kTau * phase) * std::exp(-t / 0.03));
    }
  }
  for (int k = 0; k < 4; ++k) Bell(s, 0.38 + k * 0.06, 1760 + k * 440, 0.08, 0.15);
  return s;
}

Samples Kiss() {
  Samples s = Silence(0.6);
  size_t n = static_cast<size_t>(0.12 * kSampleRate);
  double phase = 0;
  for (size_t i = 0; i < n; ++i) {
    double t = T(i);
    // Rises from 900 to 3100 Hz over 0.12 s; the knock at 0.11 s lands just as the chirp fades
    // out.
    phase += (900 + 2200 * t / 0.12) / kSampleRate;
    s[i] += float(0.45 * std::sin(kTau * phase) * std::sin(M_PI * t / 0.12));
  }
  Knock(s, 0.11, 3500, 0.015, 0.7, 700);
  const double notes[] = {76, 79, 83, 88};
  for (int k = 0; k < 4; ++k) Bell(s, 0.16 + k * 0.07, Midi(notes[k]), 0.12, 0.2);
  return s;
}

Samples Eat() {
  Samples s = Silence(0.55);
  for (int k = 0; k < 3; ++k) {
    // New noise and filter for each bite, so no filter state carries over from the last one.
    Noise n(800 + k);
    Lowpass lp;
    size_t from = static_cast<size_t>(k * 0.15 * kSampleRate);
    for (size_t i = from; i < s.size() && T(i - from) < 0.1; ++i) {
      double t = T(i - from);
      // Two draws per sample, one for the noise and one for its level, give an uneven, gritty
      // texture.
      double crunch = n.Next() * (n.Next() > 0.6 ? 1.0 : 0.3);
      s[i] += float(0.9 * lp.Run(crunch, 2500) * std::exp(-t / 0.04));
    }
    Thump(s, k * 0.15, 180, 120, 0.03, 0.3);
  }
  return s;
}

Samples MeteorFall() {
  Samples s = Silence(1.0);
  double phase = 0;
  for (size_t i = 0; i < s.size() && T(i) < 0.55; ++i) {
    double t = T(i);
    // Falls by equal ratios from 2200 to 300 Hz, passing about 812 halfway.
    phase += (2200 * std::pow(300.0 / 2200, t / 0.55)) / kSampleRate;
    s[i] += float(0.3 * std::sin(kTau * phase) * std::min(1.0, t / 0.05));
  }
  // The whistle's end, this thump and the rumble below all meet at 0.55 s; move them together.
  Thump(s, 0.55, 90, 30, 0.18, 1.0);
  Noise n(900);
  Lowpass lp;
  for (size_t i = static_cast<size_t>(0.55 * kSampleRate); i < s.size(); ++i) {
    double t = T(i) - 0.55;
    s[i] += float(0.9 * lp.Run(n.Next(), 700) * std::exp(-t / 0.14));
  }
  return s;
}

Samples FireBreath() {
  Samples s = Silence(1.1);
  Noise n(1000);
  Lowpass lp, lp2;
  for (size_t i = 0; i < s.size(); ++i) {
    double t = T(i);
    // Rises over 0.1 s and falls over the last 0.3 s. The 1.1 must match the buffer length for the
    // fall to end at zero.
    double env = std::min(1.0, t / 0.1) * std::min(1.0, (1.1 - t) / 0.3);
    double flicker = 0.7 + 0.3 * std::sin(kTau * 9 * t) * std::sin(kTau * 3.3 * t);
    double roar = lp.Run(n.Next(), 1200) - 0.5 * lp2.Run(n.Next(), 200);
    s[i] += float(1.6 * roar * env * flicker);
  }
  return s;
}

Samples BossAlert() {
  Samples s = Silence(1.3);
  for (size_t i = 0; i < s.size(); ++i) {
    double t = T(i);
    // Swaps between the two pitches every 0.2 s, starting on the lower one.
    double f = (std::fmod(t, 0.4) < 0.2) ? 440 : 587;
    double env = std::min(1.0, (1.3 - t) / 0.2);
    s[i] += float(0.28 * Square(t * f) * env + 0.12 * Saw(t * f / 2) * env);
  }
  return s;
}

// A torch on the wall: soft roar with crackles, blended across its ends to loop cleanly.
Samples TorchLoop() {
  const double length = 2.0;
  // The extra 0.2 s is the material for the crossfade below, and gives a late crackle room to
  // finish.
  Samples s = Silence(length + 0.2);
  Noise n(1100), pick(1101);
  Lowpass lp;
  for (size_t i = 0; i < s.size(); ++i) s[i] += float(0.35 * lp.Run(n.Next(), 400));
  for (int k = 0; k < 16; ++k)
    Knock(s, (pick.Next() + 1) / 2 * length, 2500 + 1500 * pick.Next(), 0.01, 0.35, 1200 + k);
  const size_t loop = static_cast<size_t>(length * kSampleRate);
  const size_t blend = s.size() - loop;
  for (size_t i = 0; i < blend; ++i) {
    double a = double(i) / blend;
    // At i = 0 the start is wholly s[loop], the sample that naturally follows the loop's last one,
    // so the jump back is continuous. The weight then moves to the original start. This must run
    // before the resize drops the extra part.
    s[i] = float(s[i] * a + s[loop + i] * (1 - a));
  }
  s.resize(loop);
  return s;
}

Samples ChestCreak() {
  Samples s = Silence(0.9);
  Bandpass bp;
  for (size_t i = 0; i < s.size() && T(i) < 0.5; ++i) {
    double t = T(i);
    double f = 140 + 90 * t / 0.5 + 20 * std::sin(kTau * 7 * t);
    s[i] += float(0.8 * bp.Run(Saw(t * f), 900, 3) * std::sin(M_PI * t / 0.5));
  }
  // The lid lands at 0.5 s, where the creak's half sine reaches zero; the rising C, E, G, C chime
  // follows.
  Thump(s, 0.5, 150, 70, 0.05, 0.6);
  const double notes[] = {72, 76, 79, 84};
  for (int k = 0; k < 4; ++k) Bell(s, 0.55 + k * 0.05, Midi(notes[k]), 0.15, 0.18);
  return s;
}

Samples ResetHero() {
  Samples s = Silence(0.8);
  double phase = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    double t = T(i);
    // Slides from 900 to 180 Hz by equal ratios, about 402 halfway, with the whoosh falling
    // alongside.
    phase += (900 * std::pow(180.0 / 900, t / 0.8)) / kSampleRate;
    s[i] += float(0.35 * Triangle(phase) * std::exp(-t / 0.4));
  }
  Whoosh(s, 0, 0.5, 3000, 400, 0.4, 1300);
  return s;
}

Samples WaterDrop() {
  Samples s = Silence(0.9);
  for (int echo = 0; echo < 3; ++echo) {
    size_t from = static_cast<size_t>(echo * 0.18 * kSampleRate);
    double phase = 0;
    // Each echo has 35% of the level before it: 0.6, 0.21, then about 0.07.
    double gain = 0.6 * std::pow(0.35, echo);
    for (size_t i = from; i < s.size() && T(i - from) < 0.12; ++i) {
      double t = T(i - from);
      // The pitch rises from 700 to 2000 Hz in the first 30 ms and then holds.
      phase += (700 + 1300 * std::min(1.0, t / 0.03)) / kSampleRate;
      s[i] += float(gain * std::sin(kTau * phase) * std::exp(-t / 0.035));
    }
  }
  return s;
}

Samples MagicFlash() {
  Samples s = Silence(0.9);
  const double notes[] = {72, 79, 84, 88, 91};
  for (int k = 0; k < 5; ++k) Bell(s, k * 0.05, Midi(notes[k]), 0.25, 0.2);
  Whoosh(s, 0, 0.6, 1500, 6000, 0.25, 1400);
  return s;
}

Samples RouletteTick() {
  Samples s = Silence(0.1);
  Knock(s, 0, 1800, 0.02, 0.7, 1500);
  Bell(s, 0, 2637, 0.03, 0.25);
  return s;
}

// Short ramps at both ends so a one-shot never clicks.
void Fade(Samples& s) {
  // Capping each ramp at a quarter of the samples keeps the two from overlapping in a very short
  // sound; an empty one gives zero-length ramps and is left alone.
  const size_t in = std::min(s.size() / 4, static_cast<size_t>(0.002 * kSampleRate));
  const size_t out = std::min(s.size() / 4, static_cast<size_t>(0.015 * kSampleRate));
  for (size_t i = 0; i < in; ++i) s[i] *= float(i) / in;
  for (size_t i = 0; i < out; ++i) s[s.size() - 1 - i] *= float(i) / out;
}

}  // namespace

std::vector<float> SynthesizeEffect(const std::string& recipe, bool loop) {
  // Built on the first call and kept for later ones. The keys are the recipe names callers pass,
  // so renaming one here breaks its lookup.
  static const std::map<std::string, std::function<Samples()>> recipes = {
      {"se_push_btn", Click},
      {"se_money", Coin},
      {"se_dice_roll", DiceRoll},
      {"se_dice", ReelSpin},
      {"se_stop_roulette", ReelStop},
      {"se_player_attack1", Swing},
      {"se_player_hit", HeroHit},
      {"se_monster_hit", MonsterHit},
      {"se_potion", Potion},
      {"se_kiss", Kiss},
      {"se_eat", Eat},
      {"se_meteo", MeteorFall},
      {"se_fire", FireBreath},
      {"se_boss_alert", BossAlert},
      {"se_battle_torch", TorchLoop},
      {"se_chest_open", ChestCreak},
      {"se_reset_character", ResetHero},
      {"es_dropping_water", WaterDrop},
      {"es_flash", MagicFlash},
      {"ef_sacred_choosing", RouletteTick},
  };
  auto it = recipes.find(recipe);
  // An unknown recipe gives an empty vector, not an error, so the caller has to check for it.
  if (it == recipes.end()) return {};
  Samples s = it->second();
  // A loop skips the fade because the dip would be heard on every pass. ReelSpin and TorchLoop
  // prepare their own ends for this; the caller's flag has to agree with the recipe.
  if (!loop) Fade(s);
  Normalise(s, 0.8);
  return s;
}

}  // namespace dd::forge
