// Movable Block and Movable TNT (lit or not): each holds down a plunger it
// stands on, is drawn at its sliding place, and moves a cell at a time: 4 pixels
// a sweep sideways when pushed, pulled or carried by a Travelator, 16 down when
// nothing holds it up. At a whole cell it is handed to the neighbour, which
// keeps what it held underneath.
#include "framework/draw.h"
#include "framework/comments.h"
#include "framework/globals.h"
#include "framework/maps.h"
#include "game/map.h"
#include "game/phases.h"
#include "game/state.h"
#include "tiles/tiles.h"

namespace hv {

namespace {

constexpr int kSlide = 4;
constexpr int kFall = 16;
constexpr int kMargin = 140;

// A key's or door's colour under a block, kept while a lit TNT writes its fuse
// count into the cell's timer.
int keptColour[MapCells];

bool BlockCode(int code) {
    return code == TileMovableBlock || (code >= TileMovableTNT && code <= TileTNTFuse3);
}

bool KeyOrDoor(int code) { return code == TileKey || code == TileDoor; }

void HoldPlunger(int cell) {
    const int code = Map[cell];
    if (code != TileMovableBlock && code != TileMovableTNT) return;
    const int under = MapWas[cell];
    if (under >= TileLongPlunger && under <= TileLongPlunger3) {
        MapWas[cell] = TileLongPlunger3;
        MapT[cell] = 90;
    } else if (under >= TileShortPlunger && under <= TileShortPlunger3) {
        MapWas[cell] = TileShortPlunger3;
        MapT[cell] = 45;
    }
}

void DrawBlock(int x, int y, int cell) {
    const double z = zoom;
    const double z64 = static_cast<double>(zoom * 64);
    const int sx = static_cast<int>(x * z64 + MapOX[cell] * z - static_cast<double>(scrx) * z);
    const int sy = static_cast<int>(y * z64 + MapOY[cell] * z - static_cast<double>(scry) * z);
    if (sx <= -kMargin || sy <= -kMargin || sx >= JScrw + kMargin || sy >= JScrh + kMargin) return;
    drawimg(bg[LevelBGUse], sx, sy + MapDrop[cell], Map[cell] - 1, 1);
}

// The block leaves cell o for cell t. The cell left keeps no offset, so the
// tile coming back into it is drawn in its place.
void HandOver(int o, int t, int code) {
    MapOX[o] = MapOY[o] = 0;
    keptColour[t] = KeyOrDoor(Map[t]) && MapT[t] < 0 ? MapT[t] : 0;
    MapWas[t] = Map[t];
    Map[o] = MapWas[o];
    MapWas[o] = 0;
    if (KeyOrDoor(Map[o]) && keptColour[o] != 0) MapT[o] = keptColour[o];
    keptColour[o] = 0;
    Map[t] = code;
    WatchCell(t);
}

// One sweep's motion; false once the block has been handed on (its visit ends).
bool Move(int x, int y, int cell, int code) {
    if (MapOX[cell] > 0) {
        MapOX[cell] += kSlide;
        if (MapOX[cell] >= 64) {
            const int t = WrapIndex(x + 1, y);
            MapOX[t] = 0;
            HandOver(cell, t, code);
            return false;
        }
    }
    if (MapOX[cell] < 0) {
        MapOX[cell] -= kSlide;
        if (MapOX[cell] <= -64) {
            const int t = WrapIndex(x - 1, y);
            MapOX[t] = 0;
            HandOver(cell, t, code);
            return false;
        }
    }
    if (MapOY[cell] > 0) {
        MapOY[cell] += kFall;
        if (MapOY[cell] >= 64) {
            const int e = WrapCoord(y + 1, MapH);
            const int t = MapIndex(WrapCoord(x, MapW), e);
            MapOY[t] = 0;
            HandOver(cell, t, code);
            if (IsSolid(x, e + 1, AskPlayer, 0) == 1 || IsFloor(x, e + 1, AskPlayer) == 1) blocklanded = 1;
            return false;
        }
    }
    return true;
}

void StartMoving(int x, int y, int cell) {
    if (MapOX[cell] == 0 && MapOY[cell] == 0 && IsSolid(x, y + 1, AskBlock, 0) == 0 && IsFloor(x, y + 1, AskBlock) == 0) MapOY[cell] = kFall;
    if (MapOX[cell] == 0 && MapOY[cell] == 0 && IsAt(x, y + 1) == TileTravelatorRight && IsSolid(x + 1, y, AskBlock, 1) == 0)
        MapOX[cell] = kSlide;
    if (MapOX[cell] == 0 && MapOY[cell] == 0 && IsAt(x, y + 1) == TileTravelatorLeft && IsSolid(x - 1, y, AskBlock, -1) == 0)
        MapOX[cell] = -kSlide;
}

}  // namespace

// The last step of a cell's visit in the tile logic sweep.
void BlockStep(int x, int y, int cell) {
    const int code = Map[cell];
    if (!BlockCode(code)) return;
    HoldPlunger(cell);
    DrawBlock(x, y, cell);
    if (deadfor != 0) return;
    if (Move(x, y, cell, code)) StartMoving(x, y, cell);
}

}  // namespace hv
