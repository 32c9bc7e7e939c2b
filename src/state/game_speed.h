#pragma once

namespace dd {

class Info;
class KeyValueStore;

// How many frame steps the window and the browser take per frame they show: the same game,
// shown faster. Headless keeps its own clock whatever it is.
constexpr int kSlowestGameSpeed = 1;
constexpr int kFastestGameSpeed = 3;
constexpr const char* kGameSpeedKey = "data_GameSpeed";

// The saved speed; a save without it, or with anything but 1, 2 or 3 in it, plays at 1.
int ReadGameSpeed(KeyValueStore& store);
// Puts the saved speed in the record, once at launch: the hub's loader leaves it alone, so a
// first launch writes no more keys than it ever did.
void LoadGameSpeed(Info& info, KeyValueStore& store);
// 1, 2, 3, then back to 1.
int NextGameSpeed(int speed);

}  // namespace dd
