// The motion of the player's current state (walk, climb, fall, jumps, push and
// pull, zipline, springs, teleport).
#include "game/phases.h"
#include "game/records.h"

namespace hv {

void PlayerMotion(yer& p) {}

}  // namespace hv
