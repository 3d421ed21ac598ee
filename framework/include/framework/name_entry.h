// The name entry at the end of a game.
#pragma once

namespace hv {

// Modal screen that edits MyName: typed characters are added, Backspace takes the
// last one off, and Return, Esc or a left click accept it. Returns 0.
int GetPlayerName();

}  // namespace hv
