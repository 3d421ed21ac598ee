// Crumbling platforms wear away under the player.
#include "cells/cells.h"

#include "game/records.h"

namespace hv {

void CrumbleBelow(yer& p) {}

}  // namespace hv
