#pragma once

#include <cstddef>
#include <vector>

namespace dd {

// The game's one source of chance. The order of draws is part of the game, so every rule takes
// an Rng& and tests feed it a scripted list of draws.
class Rng {
 public:
  virtual ~Rng() = default;
  virtual void Seed(long seed) = 0;
  // A non-negative draw, as lrand48() gives.
  virtual long Next() = 0;
};

// srand48 / lrand48: the C library's 48-bit generator.
class LibcRng final : public Rng {
 public:
  void Seed(long seed) override;
  long Next() override;
};

// Hands out a fixed list of draws; after the list runs out it repeats the last one (0 if empty)
// and counts the overrun so a test can tell that a rule drew more often than it expected.
class ScriptedRng final : public Rng {
 public:
  ScriptedRng() = default;
  explicit ScriptedRng(std::vector<long> draws) : draws_(std::move(draws)) {}
  void Seed(long seed) override { lastSeed_ = seed; ++seeds_; }
  long Next() override;

  void Push(long draw) { draws_.push_back(draw); }
  std::size_t Used() const { return next_; }
  std::size_t Overruns() const { return overruns_; }
  std::size_t Remaining() const { return draws_.size() - next_; }
  long LastSeed() const { return lastSeed_; }
  int Seeds() const { return seeds_; }

 private:
  std::vector<long> draws_;
  std::size_t next_ = 0;
  std::size_t overruns_ = 0;
  long lastSeed_ = 0;
  int seeds_ = 0;
};

}  // namespace dd
