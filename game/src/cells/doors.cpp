// Doors: a door opens for a key of its colour.
#include "cells/cells.h"
#include "game/actions.h"
#include "game/records.h"

namespace hv {

void Unlock(int x, int y) {}

void DoorsBeside(yer& p) {}

}  // namespace hv
