#pragma once

#include <string_view>

namespace dd {

// Every sound of the game goes through here: each call is skipped while g_Info.soundOn is
// false, so no screen repeats that test, and nothing happens without an audio service.
void PlayMusic(std::string_view file);  // looping background music
void StopMusic();
// Returns the handle StopEffect takes; 0 when nothing plays.
unsigned PlayEffect(std::string_view file, bool loop = false);
void StopEffect(unsigned handle);
void StopAllEffects();

}  // namespace dd
