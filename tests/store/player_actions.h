#pragma once

// The player actions that write more than one key, each run on a store as the game runs it, for
// the tests that interrupt them (a kill at a write, a full disk) and then look at what is left.

#include <functional>
#include <string>
#include <vector>

namespace dd {

class KeyValueStore;

namespace testing {

struct PlayerAction {
  const char* name;
  // Puts a played game in the store that the action has something to do in.
  std::function<void(KeyValueStore&)> prepare;
  // Runs the action the way its screen does; true when the game reports it saved. When it
  // reports not, `notice` holds what the player was shown.
  std::function<bool(KeyValueStore&, std::string* notice)> run;
};

const std::vector<PlayerAction>& PlayerActions();
const PlayerAction& PlayerActionNamed(const std::string& name);

// The keys every played save holds, as the game opens its store with.
const std::vector<std::string>& GameKeys();

}  // namespace testing
}  // namespace dd
