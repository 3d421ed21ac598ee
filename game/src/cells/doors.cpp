// Doors: a door opens for a key of its colour when the player pushes toward it.
#include "cells/cells.h"

#include "framework/comments.h"
#include "framework/input_codes.h"
#include "framework/maps.h"
#include "framework/sound.h"
#include "game/actions.h"
#include "game/map.h"
#include "game/records.h"
#include "levels/tiles.h"
#include "player/player.h"

namespace hv {

// The key in the highest slot of the door's colour is used up; any other item
// never opens it.
void Unlock(int x, int y) {
    x = WrapCoord(x, MapW);
    y = WrapCoord(y, MapH);
    const int cell = MapIndex(x, y);
    if (Map[cell] != TileDoor) return;
    const int colour = -MapT[cell];
    int slot = 0;
    for (int k = 1; k <= 5; ++k)
        if (pla->hold[k] == colour) slot = k;
    if (slot == 0) return;
    pla->hold[slot] = 0;
    MapT[cell] = 0;
    Map[cell] = TileEmpty;
    PlaySFX(SfxUnlock, 1, 1, 0);
    Gimme(250, x * 64 + 32, y * 64 + 32, 255, 255, 0);
    DoorBurst(x, y, colour);
}

// Right, left, up, down: each door the player pushes toward is tried, all in
// the same frame.
void DoorsBeside(yer& p) {
    struct Side {
        int dx, dy, action;
    };
    static constexpr Side sides[] = {{1, 0, ActRight}, {-1, 0, ActLeft}, {0, -1, ActUp}, {0, 1, ActDown}};
    for (const Side& s : sides)
        if (IsAt(p.x + s.dx, p.y + s.dy) == TileDoor && player::Held(p, s.action)) Unlock(p.x + s.dx, p.y + s.dy);
}

}  // namespace hv
