#pragma once

#include <string>
#include <vector>

namespace dd {

class Info;
class KeyValueStore;

// The keys the first launch writes, in its order.
const std::vector<std::string>& FirstRunKeys();

// The game has never been set up when the store holds none of the first-run keys (the sound
// flag aside, which the title writes first). A store that
// holds any of them is a played save, whatever their values: an odd one is brought into range
// by the load, never taken for a new game that would write starting values over the rest.
bool IsFirstLaunch(KeyValueStore& store);

// The store work of the hub's set-up: a first launch writes the starting record (each key and its
// field in turn, then a flush); any later launch copies every saved key into the record. The hub
// itself clears `noticeOpen` and seeds the generator.
void LoadOrInitialiseRecord(Info& info, KeyValueStore& store);

// The two halves, for the places that need one of them alone.
void InitialiseRecord(Info& info, KeyValueStore& store);
void LoadRecord(Info& info, KeyValueStore& store);

}  // namespace dd
