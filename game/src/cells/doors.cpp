// Doors: a door opens for a key of its colour.
#include "cells/cells.h"
#include "game/actions.h"

namespace hv {

void Unlock(int x, int y) {}

}  // namespace hv
