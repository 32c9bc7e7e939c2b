#pragma once

#include <string>

namespace dd {

// Tells the player why the game cannot start: on the terminal and, because a game started from
// the desktop's menu has no terminal to read, in a message box. Returns once the box is closed,
// or at once where no display can show one.
void ShowStartFailure(const std::string& why);

}  // namespace dd
