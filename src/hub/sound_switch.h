#pragma once

namespace dd {

// The option page's sound switch as the player hears it: the click sounds both ways (before
// the sound goes off, or once it is back on), and the setting is kept.
void FlipSoundWithClick();

// The speed switch as the player hears it: the switch's click, then the next speed, kept.
void StepGameSpeedWithClick();

}  // namespace dd
