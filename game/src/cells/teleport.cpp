// Teleporters: entering a ready one sends the player to the next ready one.
#include "cells/cells.h"

#include "game/records.h"

namespace hv {

int FindTeleporter(int x, int y, int& tx, int& ty) { return 0; }

void TeleportArrival(yer& p) {}

}  // namespace hv
