#pragma once

namespace dd {

// The sound key where no sound switch is on screen: the option's own setting, turned and saved
// as the switch does it, with the switch's click. Turning it off also silences the music and
// the loops already playing, which the switch never meets on the silent hub.
void SwitchSoundByKey();
// The speed key where no speed switch is on screen: the option's own setting, stepped and saved
// as the switch does it, with the switch's click. Neither key does anything while the option
// page is open and its switches do not take the key (the reset waits for its answer): the page
// would go on showing the old setting.
void StepSpeedByKey();

}  // namespace dd
