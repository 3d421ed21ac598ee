/*
 * Answers cell queries on a map whose coordinates wrap at both edges. It reads and writes three
 * parallel arrays: current codes, previous codes and timers. It also sorts cells into ladder,
 * grip, solid or floor. The solid and floor tests first check a fixed tile list. Then one-way
 * tiles go by the player's facing, seesaws by move direction, walkways by a swing driven by
 * levang, and last the toggling block pair by SolidOfPair. Every write reports the touched index
 * to WatchCell.
 */
#include "game/map.h"

#include <cmath>
#include <cstdint>

#include "framework/draw.h"
#include "framework/maps.h"
#include "game/records.h"
#include "game/state.h"
#include "levels/tiles.h"
#include "tiles/tiles.h"

namespace hv {

namespace {

// Walkways bear weight while their swing is below a third.
bool WalkwayFloor(int x, int y, int sign) { return 40.0 + 3.0 * WalkwaySwing(x, y, sign) < 41.0; }

// The code of the toggling pair (9 Solid Block, 10 Passable Block) that blocks.
// Movable blocks ask during the tile logic pass and go by the previous frame's
// complete state alone.
int SolidOfPair(int who) {
    if (who == AskBlock) return TileSolidBlock + wdoor;
    // With wdoor 0, other askers go by dooropen: dooropen 1 makes code 10 the blocking one, while
    // a block asker still gets 9.
    return TileSolidBlock + (wdoor != 0 ? wdoor : dooropen);
}

// With no player the facing is 0, so both one-way tiles block the player.
int Facing() { return pla ? pla->df : 0; }

}  // namespace

double WalkwaySwing(int x, int y, int sign) {
    // Widened to 64 bits so the weighted sum cannot overflow; a negative remainder stays negative,
    // which fabs makes harmless. Example: x=1, y=0, sign=1, levang=22 gives 30, so the swing is
    // 0.5 and WalkwayFloor gives 41.5, not floor.
    const int64_t s = int64_t{x} * 8 + int64_t{y} * 32 + sign * int64_t{levang};
    return std::fabs(SinDeg(static_cast<double>(s % 360)));
}

int WrapCoord(int x, int size) {
    if (size < 1) return 0;
    int r = x % size;
    // C++ keeps the dividend's sign, so x=-1 with size 10 gives -1, shifted to 9.
    if (r < 0) r += size;
    return r;
}

int WrapIndex(int x, int y) { return MapIndex(WrapCoord(x, MapW), WrapCoord(y, MapH)); }

int IsAt(int x, int y, int) { return Map[WrapIndex(x, y)]; }
int IsAtW(int x, int y, int) { return MapWas[WrapIndex(x, y)]; }
int IsAtT(int x, int y, int) { return MapT[WrapIndex(x, y)]; }

int SetMap(int x, int y, int code, int t) {
    const int i = WrapIndex(x, y);
    Map[i] = code;
    // NoTimer rewrites the code but keeps the cell's timer.
    if (t != NoTimer) MapT[i] = t;
    WatchCell(i);
    return 0;
}

int SetMapW(int x, int y, int code) {
    const int i = WrapIndex(x, y);
    MapWas[i] = code;
    WatchCell(i);
    return 0;
}

int IsLadder(int x, int y, int) {
    const int c = IsAt(x, y);
    return c == TileLadder || c == TileLadderPiece1 || c == TileLadderPiece2 ? 1 : 0;
}

int IsGrip(int x, int y, int) {
    const int c = IsAt(x, y);
    return c == TileVines || c == TileFloorBar ? 1 : 0;
}

int IsGrip2(int x, int y, int) {
    const int c = IsAt(x, y);
    return c == TileSmallVineLeft || c == TileSmallVineRight ? 1 : 0;
}

int IsSolid(int x, int y, int who, int dir) {
    const int c = IsAt(x, y);
    switch (c) {
        case TileWall: case TileMovableBlock: case TileDartsRight: case TileDartsLeft:
        case TileFlameRight: case TileFlameDown: case TileFlameLeft: case TileFlameUp: case TileDoor:
        case TileMine: case TileMineFuse1: case TileMineFuse2: case TileMineFuse3:
        case TileMovableTNT: case TileTNTFuse1: case TileTNTFuse2: case TileTNTFuse3: case TileIceyWall:
        case TileWallOpenTop: case TilePopUpRisen: case TileFastDartsRight: case TileFastDartsLeft:
            return 1;
        case TileOneWayRight:
            // Any asker other than the player is always blocked; the player passes only when
            // facing right.
            return who == AskPlayer && Facing() != 1 ? 1 : 0;
        case TileOneWayLeft:
            return who == AskPlayer && Facing() != -1 ? 1 : 0;
        case TileSeeSawSlash:
            // A seesaw blocks only a mover heading in one direction; a dir of 0 is never blocked.
            return dir == -1 ? 1 : 0;
        case TileSeeSawBackslash:
            return dir == 1 ? 1 : 0;
        default:
            break;
    }
    // Any other code blocks only if it is the blocking member of the toggling pair.
    return c == SolidOfPair(who) ? 1 : 0;
}

int IsFloor(int x, int y, int who) {
    // Wrapped here because the walkway swing must see in-map coordinates, not the raw ones.
    const int wx = WrapCoord(x, MapW), wy = WrapCoord(y, MapH);
    const int c = Map[MapIndex(wx, wy)];
    switch (c) {
        case TileFloorBar: case TileWall: case TileMovableBlock: case TileDartsRight: case TileDartsLeft:
        case TileCrumbling: case TileCrumbling1: case TileCrumbling2: case TileCrumbling3:
        case TileFlameRight: case TileFlameDown: case TileFlameLeft: case TileFlameUp: case TileDoor:
        case TileMine: case TileMineFuse1: case TileMineFuse2: case TileMineFuse3:
        case TileMovableTNT: case TileTNTFuse1: case TileTNTFuse2: case TileTNTFuse3: case TileIceyBar:
        case TileIceyWall: case TileWallOpenTop: case TileTravelatorRight: case TileTravelatorLeft:
        case TilePopUpRisen: case TileOneWayRight: case TileOneWayLeft: case TileFastDartsRight:
        case TileFastDartsLeft:
            return 1;
        case TileWalkwayLeft:
            return WalkwayFloor(wx, wy, 1) ? 1 : 0;
        case TileWalkwayRight:
            return WalkwayFloor(wx, wy, -1) ? 1 : 0;
        default:
            break;
    }
    return c == SolidOfPair(who) ? 1 : 0;
}

}  // namespace hv
