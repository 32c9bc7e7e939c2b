/*
 * Pairs each switch's click with its settings change; without a store the click still sounds but
 * nothing changes.
 */
#include "hub/sound_switch.h"

#include "hub/option_settings.h"
#include "platform/services.h"
#include "state/game_sound.h"
#include "state/info.h"

namespace dd {

namespace {

constexpr const char* kClick = "se_push_btn.wav";

}  // namespace

void FlipSoundWithClick() {
  // Remembered before the toggle, which changes soundOn between the two tests.
  const bool wasOn = g_Info.soundOn;
  if (wasOn) PlayEffect(kClick);
  if (KeyValueStore* store = Platform().store) ToggleSound(g_Info, *store);
  if (!wasOn) PlayEffect(kClick);
}

void StepGameSpeedWithClick() {
  PlayEffect(kClick);
  if (KeyValueStore* store = Platform().store) CycleGameSpeed(g_Info, *store);
}

}  // namespace dd
