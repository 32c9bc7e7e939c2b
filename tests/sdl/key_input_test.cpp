/*
 * Runs a table of SDL key codes through MeaningOf and checks both parts of each answer, the
 * optional game key and the fullscreen flag.
 */
#include "platform/input/key_input.h"

#include <gtest/gtest.h>

namespace dd {
namespace {

TEST(KeyInput, KeysOfTheKeyboardMeanTheGamesKeysOrTheFullscreenSwitch) {
  const struct {
    SDL_Keycode key;
    // Empty for a key the game does not use: F11 then still sets the flag, while A, F10 and
    // Backspace must give neither.
    std::optional<Key> game;
    bool fullscreen;
  } cases[] = {
      {SDLK_SPACE, Key::kMain, false},       {SDLK_RETURN, Key::kMain, false},
      {SDLK_KP_ENTER, Key::kMain, false},    {SDLK_ESCAPE, Key::kBack, false},
      {SDLK_AC_BACK, Key::kBack, false},     {SDLK_m, Key::kSound, false},
      {SDLK_s, Key::kSpeed, false},          {SDLK_F11, std::nullopt, true},
      {SDLK_a, std::nullopt, false},         {SDLK_F10, std::nullopt, false},
      {SDLK_BACKSPACE, std::nullopt, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(SDL_GetKeyName(c.key));
    const KeyMeaning meaning = MeaningOf(c.key);
    EXPECT_EQ(meaning.game, c.game);
    EXPECT_EQ(meaning.fullscreen, c.fullscreen);
  }
}

}  // namespace
}  // namespace dd
