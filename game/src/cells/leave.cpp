// The cell-change check: what the cell just left does, then the teleporter in
// the cell entered, then the new cell is recorded. The check compares the raw
// numbers, so a move that the flip or a DropBlock made between two checks shows
// only as the net change.
#include "cells/cells.h"

#include "framework/sound.h"
#include "game/map.h"
#include "game/records.h"
#include "levels/tiles.h"

namespace hv {

namespace {

// A Pop-up Wall rises and a Sprung Spike springs behind the player, also when
// it lies under a block (there without a timer: it goes on once the block has
// moved away).
void RiseBehind(int x, int y, int down, int rising) {
    if (IsAt(x, y) == down) SetMap(x, y, rising, 2);
    if (IsAtW(x, y) == down) SetMapW(x, y, rising);
}

// A seesaw tilts down toward the side the player went; left straight up or
// down it lies flat, silently.
void TiltSeeSaw(const yer& p, int x, int y) {
    const int code = IsAt(x, y);
    if (code < TileSeeSawSlash || code > TileSeeSawBackslash) return;
    if (p.x < x) {
        SetMap(x, y, TileSeeSawSlash);
        PlaySFX(SfxClick, 2, 1, 0);
    } else if (p.x > x) {
        SetMap(x, y, TileSeeSawBackslash);
        PlaySFX(SfxClick, 2, 1, 0);
    } else {
        SetMap(x, y, TileSeeSawFlat);
    }
}

bool IsTeleporter(int code) { return code >= TileTeleporter && code <= TileTeleporterCool7; }

}  // namespace

void CellChange(yer& p) {
    if (p.x == wpx && p.y == wpy) return;
    RiseBehind(wpx, wpy, TilePopUpWall, TilePopUpRising1);
    RiseBehind(wpx, wpy, TileSprungSpike, TileSprungSpike1);
    TiltSeeSaw(p, wpx, wpy);
    // Only a step in from outside fires: walking along a row of teleporters does not.
    if (IsAt(p.x, p.y) == TileTeleporter && !IsTeleporter(IsAt(wpx, wpy))) TeleportArrival(p);
    wpx = p.x;
    wpy = p.y;
}

}  // namespace hv
