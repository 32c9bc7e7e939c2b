#include "app/game/game_hooks.h"

#include "app/game/scene_registry.h"
#include "dungeon/map_layer.h"
#include "platform/engine/director.h"
#include "platform/engine/scene.h"
#include "platform/key_value_store.h"
#include "platform/services.h"
#include "state/info.h"
#include "state/record_loader.h"

namespace dd {
namespace {

class GameScreens final : public GameHooks {
 public:
  std::shared_ptr<Scene> FirstScene() override { return dd::BuildScene("LoadingLayer"); }

  std::shared_ptr<Scene> BuildScene(const std::string& className) override {
    return dd::BuildScene(className);
  }

  void LoadSavedGame() override {
    if (KeyValueStore* store = Platform().store) LoadOrInitialiseRecord(g_Info, *store);
  }

  std::optional<nlohmann::json> RunState(Scene& running) override {
    if (const MapLayer* run = MapLayer::Of(running)) return run->RunStateJson();
    return std::nullopt;
  }
};

}  // namespace

int GameHooks::GameSpeed() const {
  return g_Info.gameSpeed;
}

void GameHooks::DidEnterBackground(Director& director) {
  director.Pause();
  // A phone may end a game in the background without a word: its save is then whole in its one
  // file, as a player copying it expects.
  if (KeyValueStore* store = Platform().store) store->Checkpoint();
}

void GameHooks::WillEnterForeground(Director& director) {
  director.Resume();
}

std::unique_ptr<GameHooks> MakeGameHooks() {
  return std::make_unique<GameScreens>();
}

}  // namespace dd
