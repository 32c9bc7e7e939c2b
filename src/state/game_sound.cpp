#include "state/game_sound.h"

#include "platform/audio.h"
#include "platform/services.h"
#include "state/info.h"

namespace dd {
namespace {

Audio* Speaker() {
  return g_Info.soundOn ? Platform().audio : nullptr;
}

}  // namespace

void PlayMusic(std::string_view file) {
  if (Audio* audio = Speaker()) audio->PlayMusic(file, true);
}

// Stopping is not a sound: it must work after the sound has just been switched off.
void StopMusic() {
  if (Audio* audio = Platform().audio) audio->StopMusic();
}

unsigned PlayEffect(std::string_view file, bool loop) {
  Audio* audio = Speaker();
  return audio ? audio->PlayEffect(file, loop) : 0;
}

void StopEffect(unsigned handle) {
  if (Audio* audio = Platform().audio) audio->StopEffect(handle);
}

void StopAllEffects() {
  if (Audio* audio = Platform().audio) audio->StopAllEffects();
}

}  // namespace dd
