#pragma once

namespace dd {

class Info;
class KeyValueStore;

// The game has never been set up when the warrior's level reads 0.
bool IsFirstLaunch(KeyValueStore& store);

// The store work of the hub's set-up: a first launch writes the starting record (each key and its
// field in turn, then a flush); any later launch copies every saved key into the record. The hub
// itself clears `noticeOpen` and seeds the generator.
void LoadOrInitialiseRecord(Info& info, KeyValueStore& store);

// The two halves, for the places that need one of them alone.
void InitialiseRecord(Info& info, KeyValueStore& store);
void LoadRecord(Info& info, KeyValueStore& store);

}  // namespace dd
