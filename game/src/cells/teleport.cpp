// Teleporters: entering a ready one sends the player to the next ready one in
// scan order; both cool down for 90 frames.
#include "cells/cells.h"

#include <string>

#include "framework/maps.h"
#include "framework/sound.h"
#include "game/map.h"
#include "game/records.h"
#include "levels/tiles.h"
#include "platform/system.h"

namespace hv {

// Right along the player's row, around to its left part, then row by row down
// the map and around to the rows above; each row starts right of the player's
// column. The fixed bounds mean that on a 257-column map (after the flip) the
// player's own column is never reached.
int FindTeleporter(int x, int y, int& tx, int& ty) {
    for (int i = 0; i <= 256; ++i) {
        const int r = WrapCoord(y + i, MapH);
        for (int k = 1; k <= 256; ++k) {
            const int c = WrapCoord(x + k, MapW);
            if (IsAt(c, r) != TileTeleporter || (c == x && r == y)) continue;
            tx = c;
            ty = r;
            pf::Trace(std::to_string(c) + ":" + std::to_string(r));
            return 1;
        }
    }
    return 0;
}

// With no other ready teleporter the player stays, still flashes the cell and
// still waits out the teleport state.
void TeleportArrival(yer& p) {
    int tx = -1, ty = -1;
    const int found = FindTeleporter(p.x, p.y, tx, ty);
    SetMap(p.x, p.y, TileTeleporterCool1, 15);
    PlaySFX(SfxWarp, 1, 0.8f, 0);
    if (found) {
        p.x = tx;
        p.y = ty;
        SetMap(p.x, p.y, TileTeleporterCool1, 15);
    }
    p.ox = p.oy = 0;
    p.anim = AnimTeleport;
    p.stp = 0;
}

}  // namespace hv
