// The motion of the player's current state (walk, climb, fall, jumps, push and
// pull, zipline, springs, teleport). A file per family of motion states joins
// this one as the states are built.
#include "game/records.h"
#include "player/player.h"

namespace hv {

void PlayerMotion(yer& p) {}

}  // namespace hv
