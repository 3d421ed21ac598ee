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

// The third argument of the readers and predicates names the asker; only
// IsSolid and IsFloor look at it.
int IsAt(int x, int y, int who = 1);
int IsAtW(int x, int y, int who = 1);
int IsAtT(int x, int y, int who = 1);
int SetMap(int x, int y, int code, int t = NoTimer);
int SetMapW(int x, int y, int code);

int IsLadder(int x, int y, int who = 1);
int IsGrip(int x, int y, int who = 1);
int IsGrip2(int x, int y, int who = 1);
// who: 1 the player (and darts, Bats, Jacks, blasts), 2 a DropBlock, 6 a movable
// block; dir: -1 leftward, 1 rightward, 0 none.
int IsSolid(int x, int y, int who, int dir);
int IsFloor(int x, int y, int who);

// The map's actions, filled in with the door, blast and flip rules.
void Unlock(int x, int y);    // opens a door with a key of its colour
int BangHere(int x, int y);   // breaks a solid cell into debris
void RotLev();                // turns the map, the player and the movers upside down

}  // namespace hv
