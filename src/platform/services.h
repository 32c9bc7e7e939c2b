#pragma once

namespace dd {

class Audio;
class Clock;
class Director;
class Host;
class KeyValueStore;
class Rng;

// The services the game reaches from its screens. main() fills them with the real ones (window
// or headless); tests fill them with their own and restore them afterwards.
struct Services {
  Director* director = nullptr;
  Audio* audio = nullptr;
  Host* host = nullptr;
  KeyValueStore* store = nullptr;
  Clock* clock = nullptr;
  Rng* rng = nullptr;
};

Services& Platform();

}  // namespace dd
