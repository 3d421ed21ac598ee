// What the player's cell and its neighbours do to the player: hazards, the exit,
// switches, springs, plungers, crumbling, pick-ups, doors and the flip.
#include "game/phases.h"
#include "game/records.h"

namespace hv {

void PlayerCells(yer& p) {}

}  // namespace hv
