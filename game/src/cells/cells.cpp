// What the player's cell and its neighbours do to the player: hazards, the exit,
// switches, springs, plungers, crumbling, pick-ups, doors and the flip.
#include "cells/cells.h"

#include "game/records.h"
#include "player/player.h"

namespace hv {

int wpx = 0, wpy = 0;

void ResetCellsForLevel() { wpx = wpy = 0; }

void PlayerCells(yer& p) {}

}  // namespace hv
