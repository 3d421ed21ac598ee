// Pop-up Wall: once the player has left it, it rises in two stages of two
// frames into a solid wall that stays.
#include "framework/maps.h"
#include "tiles/tiles.h"

namespace hv {

void RiseStep(int cell, int first, int second, int risen) {
    const int code = Map[cell];
    if (code != first && code != second) return;
    if (MapT[cell] != 0) return;
    MapT[cell] = 2;
    Map[cell] = code == second ? risen : second;
}

void PopupWallRule(int cell) { RiseStep(cell, TilePopUpRising1, TilePopUpRising2, TilePopUpRisen); }

}  // namespace hv
