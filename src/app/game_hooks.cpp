/*
 * Pauses and resumes the director as the application leaves and returns, and supplies the demo's
 * hooks as the game.
 */
#include "app/game_hooks.h"

#include "app/demo_game.h"
#include "platform/engine/director.h"

namespace dd {

void GameHooks::DidEnterBackground(Director& director) {
  director.Pause();
}

void GameHooks::WillEnterForeground(Director& director) {
  director.Resume();
}

std::unique_ptr<GameHooks> MakeGameHooks() {
  return std::make_unique<DemoGameHooks>();
}

}  // namespace dd
