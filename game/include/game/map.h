// Map cell access and the tile predicates of play. Every coordinate wraps onto
// the torus of MapW by MapH cells, whatever its value.
#pragma once

namespace hv {

// Marker for SetMap's timer: no timer given, MapT stays.
constexpr int NoTimer = -37171650;

// The column (or row) x wrapped into 0..size - 1: a floored modulo. A size below
// 1 (no level loaded) gives 0.
int WrapCoord(int x, int size);
// Grid index of the wrapped cell (x, y).
int WrapIndex(int x, int y);

// Who asks IsSolid and IsFloor whether a cell blocks.
enum Asker : int {
    AskPlayer = 1,     // also the darts, Bats, Jacks and blasts
    AskDropBlock = 2,  // a DropBlock, falling or rising
    AskBlock = 6,      // a movable block: the toggling pair goes by the last full door state
};

// The swing 0..1 of a walkway cell this frame: |sine| of its phase, which runs
// with the cell's place and the level clock (sign 1 for Walkway, Left, -1 for
// Walkway, Right). It chooses the picture and whether the cell bears weight.
double WalkwaySwing(int x, int y, int sign);

// The third argument of the readers and predicates names the asker; only
// IsSolid and IsFloor look at it.
int IsAt(int x, int y, int who = AskPlayer);
int IsAtW(int x, int y, int who = AskPlayer);
int IsAtT(int x, int y, int who = AskPlayer);
int SetMap(int x, int y, int code, int t = NoTimer);
int SetMapW(int x, int y, int code);

// The tile passes visit only the cells that can matter, and learn of changes
// through SetMap and SetMapW. After any other write to the grids (a load, the
// flip, a test's own cells) MapEdited makes them look at every cell again.
void MapEdited();

int IsLadder(int x, int y, int who = AskPlayer);
int IsGrip(int x, int y, int who = AskPlayer);
int IsGrip2(int x, int y, int who = AskPlayer);
// dir: -1 leftward, 1 rightward, 0 none.
int IsSolid(int x, int y, int who, int dir);
int IsFloor(int x, int y, int who);

}  // namespace hv
