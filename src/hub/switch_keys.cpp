/*
 * Steps the sound and speed settings from keys. Both do nothing while the running hub shows its
 * option page, since the hub's key table points the same keys at that page's switches.
 */
#include "hub/switch_keys.h"

#include "hub/rank_scene.h"
#include "hub/sound_switch.h"
#include "platform/engine/director.h"
#include "platform/engine/scene.h"
#include "platform/services.h"
#include "state/game_sound.h"
#include "state/info.h"

namespace dd {
namespace {

bool OptionPageOpen() {
  Director* director = Platform().director;
  Scene* running = director ? director->RunningScene() : nullptr;
  if (!running) return false;
  for (const auto& child : running->Children()) {
    if (auto* hub = dynamic_cast<const RankScene*>(child.get()))
      return hub->OptionPicture() != nullptr;
  }
  return false;
}

}  // namespace

void SwitchSoundByKey() {
  if (OptionPageOpen()) return;
  FlipSoundWithClick();
  // soundOn already holds the new state here. The flip changes just the setting, so whatever is
  // still playing has to be stopped separately.
  if (!g_Info.soundOn) {
    StopMusic();
    StopAllEffects();
  }
}

void StepSpeedByKey() {
  if (OptionPageOpen()) return;
  StepGameSpeedWithClick();
}

}  // namespace dd
