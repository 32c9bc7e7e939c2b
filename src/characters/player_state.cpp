#include "characters/player_state.h"

#include "platform/key_value_store.h"
#include "platform/services.h"
#include "state/info.h"

namespace dd {

namespace {

// Without a store every key reads as never written: a hero of base stats and bonuses only.
class NoStore final : public KeyValueStore {
 public:
  int GetInt(const std::string&) override { return 0; }
  bool GetBool(const std::string&) override { return false; }
  std::string GetString(const std::string&) override { return ""; }
  void SetInt(const std::string&, int) override {}
  void SetBool(const std::string&, bool) override {}
  void SetString(const std::string&, const std::string&) override {}
  void Flush() override {}
};

}  // namespace

std::shared_ptr<PlayerState> PlayerState::createPlayer(int which) {
  NoStore none;
  KeyValueStore* store = Platform().store;
  auto player = std::make_shared<PlayerState>();
  static_cast<PlayerStats&>(*player) = BuildPlayerStats(g_Info, store ? *store : none, which);
  player->character = CharacterFor(g_Info, which);
  return player;
}

}  // namespace dd
