// Hazards in and beside the player's cell: spikes and crushing kill, mines and
// TNT beside the player are lit.
#include "cells/cells.h"

#include "game/records.h"

namespace hv {

void SpikesCell(yer& p, int code) {}

void CrushCell(yer& p, int code) {}

void ArmMinesBeside(yer& p) {}

void LightTNTBelow(yer& p) {}

}  // namespace hv
