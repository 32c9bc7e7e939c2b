// The music loops: a small sequencer with a pad, a bass, a lead and drums. Every loop is a
// whole number of bars and notes ringing past its end wrap round to its start, so it loops
// without a seam.

#include <algorithm>
#include <map>
#include <string>

#include "audio_out.h"
#include "dsp.h"

namespace dd::forge {

namespace {

using namespace dsp;

// Renders a named mood to samples: ComposeMusic looks the mood up and Compose walks through its
// bars, adding harmony, melody and drums to one Track. Each voice works out its own samples and
// mixes them in through Track's Add, so parts may be added in any order of time. Take hands over
// the finished buffer, after which the offset is removed and the level set. Fixed seeds drive the
// melody and the drum noise, so changing the order or number of random draws in Compose changes
// the tune.
enum class Voice { kPad, kPluck, kLead, kBass, kBell, kOrgan };

struct Chord {
  int root;  // MIDI note of the chord's root in the bass octave
  bool minor;
};

// The moods table fills this by position, so a field added or moved here must be matched in every
// entry. bpm and melodyPerBar are divisors and must not be 0, and bars must not be empty.
struct Mood {
  double bpm;
  int key;  // MIDI tonic for the melody's scale
  bool minorKey;
  std::vector<Chord> bars;  // one chord per bar
  Voice lead;
  Voice comp;        // the chord instrument
  int melodyPerBar;  // melody notes per bar
  int drums;         // 0 none, 1 light, 2 driving, 3 heavy
  bool oomPah;       // bass on beats one and three, chords on two and four
  unsigned seed;
  double leadGain;
};

// A mixing buffer whose length is fixed when it is made. Take moves the samples out, so it must be
// the last call.
class Track {
 public:
  explicit Track(double seconds) : s_(static_cast<size_t>(seconds * kSampleRate), 0.0f) {}

  void Note(Voice v, double start, double length, double midi, double gain) {
    const double f = Midi(midi);
    // Time rendered after the nominal length, so that the release isn't cut off: a pad of 1 s is
    // rendered for 1.5 s, which leaves room for its 0.5 s fade.
    const double tail = v == Voice::kPad ? 0.5 : v == Voice::kBell ? 1.2 : 0.25;
    const size_t from = static_cast<size_t>(start * kSampleRate);
    const size_t count = static_cast<size_t>((length + tail) * kSampleRate);
    Lowpass lp;
    double phase = 0;
    for (size_t k = 0; k < count; ++k) {
      double t = double(k) / kSampleRate;
      // The lead sways by 0.4 percent, about 7 cents, 5.5 times a second. The sway grows over the
      // first third of a second, so short notes stay almost straight.
      double vib =
          v == Voice::kLead ? 1 + 0.004 * std::sin(kTau * 5.5 * t) * std::min(1.0, t * 3) : 1;
      // Phase counts cycles and is summed sample by sample, so a changing pitch doesn't make the
      // wave jump. It isn't wrapped to 0..1 because the voices multiply it by ratios such as
      // 1.004, and a wrap would then click.
      phase += f * vib / kSampleRate;
      double x = 0;
      switch (v) {
        case Voice::kPad:
          x = (Saw(phase) + Saw(phase * 1.004) + Saw(phase * 0.996)) / 3;
          x = lp.Run(x, 1100) * Gate(t, length, 0.25, 0.5);
          break;
        case Voice::kPluck:
          x = lp.Run(0.6 * Triangle(phase) + 0.4 * Saw(phase), 2400) * Pluck(t, 0.004, 0.28);
          break;
        case Voice::kLead:
          // A square wave of plus and minus 1 that is high for 0.3 of its cycle averages 0.3 - 0.7
          // = -0.4; adding 0.4 centres it again.
          x = lp.Run(Square(phase, 0.3) + 0.4, 2600) * Gate(t, length * 0.92, 0.01, 0.08);
          break;
        case Voice::kBass:
          x = lp.Run(Saw(phase), 420) * 1.6 * Gate(t, length * 0.9, 0.005, 0.05);
          break;
        case Voice::kBell:
          // The upper partial is not a whole multiple of the note, which gives the metallic ring.
          // Its extra decay brings it down to about 5 percent after 1 s.
          x = (std::sin(kTau * phase) + 0.35 * std::sin(kTau * phase * 2.76) * std::exp(-t * 3)) *
              Pluck(t, 0.003, 0.6);
          break;
        case Voice::kOrgan:
          x = lp.Run(0.5 * Square(phase) + 0.5 * Saw(phase * 2.002), 1800) *
              Gate(t, length * 0.85, 0.02, 0.06) * (0.85 + 0.15 * std::sin(kTau * 6 * t));
          break;
      }
      Add(from + k, gain * x);
    }
  }

  void Kick(double start, double gain) {
    const size_t from = static_cast<size_t>(start * kSampleRate);
    double phase = 0;
    for (size_t k = 0; k < static_cast<size_t>(0.3 * kSampleRate); ++k) {
      double t = double(k) / kSampleRate;
      // The pitch drops from 155 Hz towards 45 Hz and is near 85 Hz after 30 ms. Summing the phase
      // keeps that slide smooth.
      phase += (45 + 110 * std::exp(-t / 0.03)) / kSampleRate;
      Add(from + k, gain * std::sin(kTau * phase) * std::exp(-t / 0.09));
    }
  }

  void Snare(double start, double gain, unsigned seed) {
    Noise n(seed);
    Bandpass bp;
    const size_t from = static_cast<size_t>(start * kSampleRate);
    for (size_t k = 0; k < static_cast<size_t>(0.2 * kSampleRate); ++k) {
      double t = double(k) / kSampleRate;
      double x = 2.5 * bp.Run(n.Next(), 1900, 1.2) * std::exp(-t / 0.05) +
                 0.4 * std::sin(kTau * 190 * t) * std::exp(-t / 0.03);
      Add(from + k, gain * x);
    }
  }

  void Hat(double start, double gain, unsigned seed) {
    Noise n(seed);
    Lowpass lp;
    const size_t from = static_cast<size_t>(start * kSampleRate);
    for (size_t k = 0; k < static_cast<size_t>(0.06 * kSampleRate); ++k) {
      double t = double(k) / kSampleRate;
      double x = n.Next();
      // Taking the low-passed noise away from the noise itself leaves the highs. Both terms need
      // the same sample, so it is drawn once into x.
      Add(from + k, gain * (x - lp.Run(x, 5000)) * std::exp(-t / 0.015));
    }
  }

  std::vector<float> Take() { return std::move(s_); }

 private:
  // Adds instead of overwriting, so voices mix. In a buffer of 10 samples, index 12 lands on 2. An
  // empty buffer would mean a remainder by 0.
  void Add(size_t i, double v) { s_[i % s_.size()] += static_cast<float>(v); }
  std::vector<float> s_;
};

// Four octaves of seven notes in rising order, 28 in all, with the key itself at index 7.
std::vector<int> Scale(int key, bool minor) {
  const int major[] = {0, 2, 4, 5, 7, 9, 11};
  const int natural[] = {0, 2, 3, 5, 7, 8, 10};
  std::vector<int> notes;
  for (int octave = -1; octave <= 2; ++octave)
    for (int step : (minor ? natural : major)) notes.push_back(key + 12 * octave + step);
  return notes;
}

bool InChord(int note, const Chord& c) {
  // The second remainder handles notes below the root: 38 against a root of 43 gives -5, then 7,
  // which is the fifth.
  int d = ((note - c.root) % 12 + 12) % 12;
  return d == 0 || d == 7 || d == (c.minor ? 3 : 4);
}

std::vector<float> Compose(const Mood& m) {
  const double beat = 60.0 / m.bpm;
  const double bar = beat * 4;
  Track track(bar * m.bars.size());
  Noise walk(m.seed);
  const std::vector<int> scale = Scale(m.key, m.minorKey);
  // Starts an octave above the key, at index 14 of the scale.
  size_t pos = std::find(scale.begin(), scale.end(), m.key + 12) - scale.begin();
  for (size_t b = 0; b < m.bars.size(); ++b) {
    const Chord& c = m.bars[b];
    const double t0 = b * bar;
    const int third = c.minor ? 3 : 4;
    const int chord[] = {c.root + 12, c.root + 12 + third, c.root + 19};
    // Harmony.
    if (m.oomPah) {
      for (int q = 0; q < 4; ++q) {
        if (q % 2 == 0)
          track.Note(Voice::kBass, t0 + q * beat, beat * 0.8, c.root - (q == 2 ? 5 : 0), 0.32);
        else
          for (int n : chord) track.Note(m.comp, t0 + q * beat, beat * 0.5, n + 12, 0.07);
      }
    } else {
      for (int n : chord) track.Note(m.comp, t0, bar, n, m.comp == Voice::kPad ? 0.09 : 0.1);
      // With driving or heavy drums the bass plays eighths, and its fourth and eighth notes jump
      // up an octave.
      const int pulses = m.drums >= 2 ? 8 : 4;
      for (int q = 0; q < pulses; ++q)
        track.Note(Voice::kBass, t0 + q * bar / pulses, bar / pulses,
                   c.root - 12 + ((q % 4 == 3 && m.drums >= 2) ? 12 : 0), 0.3);
    }
    // Melody: a walk over the scale that leans on the chord's notes and rests now and then.
    const double step = bar / m.melodyPerBar;
    for (int k = 0; k < m.melodyPerBar; ++k) {
      double r = walk.Next();
      if (k == m.melodyPerBar - 1 && b % 2 == 1) break;  // breathe at the end of a phrase
      int move = r > 0.55 ? 2 : r > 0.1 ? 1 : r > -0.35 ? -1 : -2;
      long next = static_cast<long>(pos) + move;
      // Keeps the walk in the middle two octaves, index 7 to 20 of 28. The signed type matters,
      // since a step down from 0 would wrap in an unsigned one.
      next = std::clamp(next, 7L, static_cast<long>(scale.size()) - 8);
      pos = static_cast<size_t>(next);
      // Pulls the bar's first and middle notes up to the nearest chord note. It runs after the
      // clamp, so it may go past index 20, but not off the scale.
      if (k == 0 || k == m.melodyPerBar / 2)
        while (!InChord(scale[pos], c) && pos + 1 < scale.size()) ++pos;
      // A note may last two steps unless it is the bar's last. The draw comes first in the
      // condition, so it is used up either way.
      double length = step * ((walk.Next() > 0.6 && k + 1 < m.melodyPerBar) ? 2 : 1);
      track.Note(m.lead, t0 + k * step, length * 0.95, scale[pos], m.leadGain);
      // Skips the step the long note has covered. If that was the middle step, this bar has no
      // pull to the chord there.
      if (length > step) ++k;
    }
    // Drums.
    for (int q = 0; q < 8 && m.drums > 0; ++q) {
      double t = t0 + q * beat / 2;
      unsigned seed = static_cast<unsigned>(b * 16 + q);
      // q counts half beats, so kicks fall on beats one and three, and heavy drums add two and
      // four. The snare below takes beats two and four.
      if (q % 4 == 0 || (m.drums == 3 && q % 2 == 0)) track.Kick(t, 0.55);
      if (q % 4 == 2 && m.drums >= 2) track.Snare(t, 0.3, seed);
      if (m.drums >= 1) track.Hat(t, q % 2 ? 0.08 : 0.12, seed + 999);
      if (m.drums == 1 && q == 6) track.Snare(t, 0.15, seed);
    }
  }
  std::vector<float> s = track.Take();
  // Take out any offset; over the whole loop, so the seam stays closed.
  double mean = 0;
  for (float v : s) mean += v;
  mean /= s.size();
  for (float& v : s) v -= static_cast<float>(mean);
  // Comes after the offset is gone, as removing it later would shift the peaks again.
  Normalise(s, 0.7);
  return s;
}

std::vector<Chord> Bars(std::initializer_list<Chord> progression, int repeats) {
  std::vector<Chord> bars;
  for (int i = 0; i < repeats; ++i) bars.insert(bars.end(), progression);
  return bars;
}

}  // namespace

// Builds the table on the first call and keeps it, but renders the loop afresh each time. Battle,
// for example, has 16 bars of 1.6 s at 150 bpm, so 25.6 s.
std::vector<float> ComposeMusic(const std::string& mood) {
  // Roots are bass notes: A2 = 45, E2 = 40, D2 = 38, G2 = 43, C3 = 48, F2 = 41.
  static const std::map<std::string, Mood> moods = {
      {"title",
       {84, 69, true,
        Bars({{45, true},
              {41, false},
              {48, false},
              {43, false},
              {45, true},
              {41, false},
              {40, false},
              {40, false}},
             1),
        Voice::kBell, Voice::kPad, 4, 1, false, 11, 0.22}},
      {"battle",
       {150, 64, true,
        Bars({{40, true},
              {40, true},
              {48, false},
              {50, false},
              {40, true},
              {40, true},
              {48, false},
              {47, false}},
             2),
        Voice::kLead, Voice::kPluck, 8, 2, false, 22, 0.16}},
      {"final_boss",
       {164, 62, true,
        Bars({{38, true},
              {38, true},
              {46, false},
              {45, false},
              {38, true},
              {43, true},
              {46, false},
              {45, false}},
             2),
        Voice::kLead, Voice::kPad, 8, 3, false, 33, 0.16}},
      {"pub",
       {124, 67, false,
        Bars({{43, false},
              {48, false},
              {50, false},
              {43, false},
              {43, false},
              {48, false},
              {50, false},
              {43, false},
              {40, true},
              {48, false},
              {50, false},
              {43, false}},
             1),
        Voice::kOrgan, Voice::kPluck, 8, 1, true, 44, 0.14}},
      {"win",
       {120, 60, false,
        Bars({{48, false},
              {41, false},
              {43, false},
              {48, false},
              {45, true},
              {41, false},
              {43, false},
              {48, false}},
             1),
        Voice::kLead, Voice::kPad, 4, 1, false, 55, 0.17}},
      {"ending",
       {72, 65, false,
        Bars({{41, false},
              {50, true},
              {46, false},
              {48, false},
              {41, false},
              {45, true},
              {46, false},
              {48, false}},
             1),
        Voice::kBell, Voice::kPad, 4, 0, false, 66, 0.24}},
  };
  auto it = moods.find(mood);
  // An unknown mood gives an empty vector, not an error.
  if (it == moods.end()) return {};
  return Compose(it->second);
}

}  // namespace dd::forge
