// The flip: the map, the player and the movers turned upside down.
#include "cells/cells.h"
#include "game/actions.h"

namespace hv {

void RotLev() {}

}  // namespace hv
